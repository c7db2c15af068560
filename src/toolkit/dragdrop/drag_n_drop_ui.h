#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "toolkit/dragdrop/drag_n_drop_3s_simple.h"

namespace Orbek {

/// An item of a scrolling panel. Its image stays in the panel, and the finger drags a sprite of the same picture,
/// which is seen only meanwhile.
class DragNDropUI : public DragNDrop3SSimple {
public:
    static constexpr float fade_duration = 0.2f;

    const Ref<Engine::ScrollView>& ScrollRect() const { return _scrollRect; }
    void SetScrollRect(const Ref<Engine::ScrollView>& scrollRect) { _scrollRect = scrollRect; }
    const Ref<Engine::Image>& BaseImage() const { return _baseImage; }
    void SetBaseImage(const Ref<Engine::Image>& image) { _baseImage = image; }

    /// Gives the sprite the image's picture and colour, unseen. Call it again after changing the image.
    void InitMovableSprite();
    void FadeMovable(bool visible);
    /// It ends at its parent's origin, wherever its home was taken to be.
    void RestorePosition(Action callback) override;

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDrag(Vec2 point) override;

    Ref<Engine::RectTransform> _movableObjectRect;
    Ref<Engine::ScrollView> _scrollRect;
    /// By default the movable node's image, or else this node's.
    Ref<Engine::Image> _baseImage;

private:
    void SetDragShown(bool shown);
    void SetScrolling(bool on);
};

}
