/*
 * Limits drawing by a plain clip where the shape is an upright box, and by a drawn mask otherwise.
 * `Begin` and `End` each ask `isUprightBox`, so its answer must not change between them.
 */
#include "engine/ui/mask.h"

#include "engine/ui/image.h"

namespace Engine {

void Mask::Begin(DrawList& list, const Matrix& toWorld) const {
    if (isUprightBox()) return list.PushClip(toWorld, rectTransform().rect());
    list.BeginMask();
    if (const Ref<Image> image = node().Get<Image>())
        image->Draw(list, toWorld, Color::white);
    else
        list.AddQuad(nullptr, toWorld, rectTransform().rect(), {}, Color::white);
    list.BeginMasked();
}

void Mask::End(DrawList& list) const {
    if (isUprightBox())
        list.PopClip();
    else
        list.EndMask();
}

bool Mask::isUprightBox() const {
    const Ref<Image> image = node().Get<Image>();
    const bool shaped = image && (image->sprite || image->fill != Image::Fill::None);
    // A turn of 180 degrees still leaves an upright box, one of 45 does not.
    return !shaped && std::fmod(node().angle(), 90.f) == 0;
}

}
