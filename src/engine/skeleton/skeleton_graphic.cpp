/*
 * Plays and draws a figure inside a canvas, joining the behaviour of a `Graphic` to that of a
 * `Skeleton`. It is in the roster of skeletons just while it is enabled.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/scene/roster.h"

namespace Engine {

SkeletonGraphic::SkeletonGraphic() : Skeleton(*this, Sprite::artPixelsPerUnit) {
    raycastTarget = false; // Its rectangle says nothing of where it is drawn.
}

void SkeletonGraphic::Draw(DrawList& list, const Matrix&, Color shade) const {
    // No parts divide a figure here, so it draws all its slots itself.
    DrawSlots(list, shade, [](int) { return true; });
}

void SkeletonGraphic::Describe(Fields& field) {
    Graphic::Describe(field);
    DescribeSkeleton(field);
}

void SkeletonGraphic::OnAttached() {
    Graphic::OnAttached();
    Begin();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Roster<Skeleton>::Add(*this);
}

void SkeletonGraphic::OnDisable() {
    Graphic::OnDisable();
    Roster<Skeleton>::Remove(*this);
    state().CutToNext();
}

}
