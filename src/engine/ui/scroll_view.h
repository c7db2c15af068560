#pragma once

#include "engine/ui/slider.h"

namespace Engine {

/// Lets a finger push a large `content` about behind a smaller viewport, which usually has a `Mask` and an image to
/// catch the touches. It runs on real time. Disabling it stops it dead, even under a finger.
class ScrollView final : public Widget, public PointerDragReceiver, public PointerHoverReceiver {
public:
    /// What happens at the content's edges.
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// By default its own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Roughly the seconds in which it springs back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that is left after a second.
    float decelerationRate = 0.135f;
    /// In the content's units a second.
    Vec2 velocity{0};

    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Hides a scrollbar while there is nothing to scroll.
    bool autoHideScrollbars = true;

    /// Gets the normalised position, in each frame in which the content has moved.
    SceneEvent<Vec2> onValueChanged;

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right; 0 where it all fits.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    bool isDragging() const { return drag.has_value(); }
    void StopMovement() { velocity = Vec2(0); }

    void Describe(Fields& field) override;

private:
    struct Drag {
        int finger;
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    const RectTransform& view() const { return viewport ? *viewport : rectTransform(); }
    /// 1 on the axes along which it scrolls.
    Vec2 axes() const { return Vec2(horizontal, vertical); }
    /// In the view's space, and grown to the view's size where it is smaller.
    Rect contentBounds() const;
    /// The move that would bring the content's edges back to the view's.
    Vec2 wayBack() const;

    void Shift(Vec2 offset);
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void SyncScrollbar(int axis, Scrollbar& scrollbar);

    std::optional<Drag> drag;
    std::optional<Vec2> lastPosition;
    /// What it last showed on each scrollbar. One that shows something else has been moved.
    std::array<std::optional<float>, 2> shownOnScrollbar;
};

}
