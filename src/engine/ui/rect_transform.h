#pragma once

#include "engine/scene/fields.h"

namespace Engine {

/// Gives its node a rectangle, tied to its parent's by two anchors. Anchors and pivot run from (0, 0) at the bottom
/// left to (1, 1). The pivot lies on the node, so the node's position and the anchored position are two views of one
/// thing: setting either changes both, on inactive nodes too.
class RectTransform final : public Component {
public:
    /// A new node with a rectangle, 100 by 100 in the middle of its parent.
    static Ref<RectTransform> Create(std::string name, const Ref<Node>& parent = nullptr);

    // The anchored position and the size delta stay as they are when these three change.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors: its size, when they are together.
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    Vec2 size() const { return span + sizeDelta(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - span); }
    /// False until content or code has given it a size.
    bool hasOwnSize() const { return sizeDelta_.has_value(); }

    /// From the lower left anchor to the lower left corner, and the same for the upper right.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }

    /// Makes it cover its parent.
    void Stretch();
    bool isStretched() const { return stretch || anchorMin_ != anchorMax_; }

    /// In its node's own space.
    Rect rect() const { return Rect::At(-pivot_ * size(), size()); }
    Rect worldRect() const { return rect().Transformed(node().matrix()); }
    /// The upright rectangle round it, in pixels from the bottom left of the screen.
    Rect screenRect() const { return rect().Transformed(toScreen()); }
    /// Nothing when it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    void Describe(Fields& field) override;

private:
    void OnAttached() override;
    void OnParentChanged(bool keptWorldPose) override;

    Matrix toScreen() const;
    /// Finds the anchors in the parent's rectangle as it is now.
    void FindAnchors();
    /// Puts it at an anchored position after any change of shape, and has its children follow.
    void Reshape(Vec2 position);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    std::optional<Vec2> anchoredPosition_;
    std::optional<Vec2> sizeDelta_;

    // Shorthands for content, used up when it is attached.
    std::optional<Vec2> anchor;
    bool stretch = false;

    Vec2 origin{0}; ///< Where, in the parent's space, the anchored position counts from.
    Vec2 span{0};   ///< The space between the anchors.
    /// Where it last put the node. A node that is elsewhere has been moved by somebody else.
    std::optional<Vec2> placedAt;
};

}
