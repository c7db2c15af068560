/*
 * Keeps a node's position in step with a rectangle that hangs on its parent's by anchors.
 * `FindAnchors` derives `span` and `origin` from the parent, `SetAnchoredPosition` places the node
 * from them, and `Reshape` does both and then goes down to the children. Changes of shape end in
 * `Reshape`, and `placedAt` tells later whether the node is still where it was put.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Engine {

namespace {

constexpr float defaultSide = 100;

}

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<Node>& parent) {
    return Node::Create(std::move(name), parent)->Add<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Fixes the size delta before the anchors change, as its default depends on them. Otherwise an
    // unset 100 would turn to 0 when the anchors move apart.
    sizeDelta_ = sizeDelta();
    anchorMin_ = min;
    anchorMax_ = max;
    Reshape(anchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Reshape(anchoredPosition());
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local = node().localPosition();
    // Not placed yet: the value that was set counts, or else the node's own position.
    if (!placedAt) return anchoredPosition_.value_or(local);
    // What was set is read back exactly, without the rounding of a sum and a difference.
    return local == *placedAt ? *anchoredPosition_ : local - origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    placedAt = origin + position;
    node().SetLocalPosition(*placedAt);
}

Vec2 RectTransform::sizeDelta() const {
    // The default is chosen for each axis: anchors that differ only in x give (0, 100).
    return sizeDelta_.value_or(glm::mix(Vec2(0), Vec2(defaultSide), glm::equal(anchorMin_, anchorMax_)));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // An unset delta differs from any value, so the first call reshapes even if it sets the
    // default.
    if (std::exchange(sizeDelta_, delta) != delta) Reshape(anchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Offsets of (10, 10) and (-10, -10) give a size delta of -20 and, with the pivot at 0.5, a
    // position of 0: a margin of 10 all round.
    Reshape(min + (max - min) * pivot_);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    const Matrix matrix = toScreen();
    const glm::mat2 axes(matrix);
    // A scale of zero on an axis leaves no inverse.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    return glm::inverse(axes) * (screen - Vec2(matrix[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenToLocal(screen);
    return local && rect().Contains(*local);
}

void RectTransform::Describe(Fields& field) {
    if (placedAt) { // A copy must get the place that the node has now.
        anchoredPosition_ = anchoredPosition();
        placedAt = Vec2(node().localPosition());
    }
    field("anchor", anchor);
    field("stretch", stretch);
    field("anchorMin", anchorMin_);
    field("anchorMax", anchorMax_);
    field("pivot", pivot_);
    field("anchoredPosition", anchoredPosition_);
    field("sizeDelta", sizeDelta_);
}

void RectTransform::OnAttached() {
    // `exchange` empties the shorthands, so attaching again does not undo anchors set since. If
    // both are given, `stretch` wins.
    if (anchor) anchorMin_ = anchorMax_ = *std::exchange(anchor, std::nullopt);
    if (std::exchange(stretch, false)) {
        anchorMin_ = Vec2(0);
        anchorMax_ = Vec2(1);
    }
    Reshape(anchoredPosition());
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    if (!keptWorldPose) return Reshape(anchoredPosition());
    const Vec2 oldSpan = span;
    FindAnchors();
    // Keeps the size under the new parent: a span of 200 with a delta of -20 is 180, and a span of
    // 300 then needs -120.
    if (span != oldSpan) sizeDelta_ = sizeDelta() + oldSpan - span;
    // The node stays where it is, and its anchored position is worked out anew from the new
    // origin.
    Reshape(Vec2(node().localPosition()) - origin);
}

Matrix RectTransform::toScreen() const {
    const Ref<Canvas> canvas = node().GetInParents<Canvas>();
    return canvas ? canvas->worldToScreen() * node().matrix() : node().matrix();
}

void RectTransform::FindAnchors() {
    const Ref<RectTransform> parent = node().parent() ? node().parent()->Get<RectTransform>() : nullptr;
    const Rect around = parent ? parent->rect() : Rect{};
    span = around.size() * (anchorMax_ - anchorMin_);
    // In a parent from -100 to 100, anchors at 0 and 1 with a pivot of 0.5 give a span of 200 and
    // an origin of 0.
    origin = around.min + around.size() * anchorMin_ + span * pivot_;
}

void RectTransform::Reshape(Vec2 position) {
    FindAnchors();
    SetAnchoredPosition(position);
    // Each child's anchored position is read while its `origin` is still the old one, then applied
    // to the new. Children not yet placed are left for their own `OnAttached`.
    for (int i = 0; i < node().childCount(); ++i)
        if (const auto child = node().child(i).Get<RectTransform>(); child && child->placedAt)
            child->Reshape(child->anchoredPosition());
}

}
