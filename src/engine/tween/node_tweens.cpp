/*
 * Makes the ready tweens for nodes and rects. A helper wraps a getter and a setter as a Property,
 * and Plane and Axis narrow a Vec3 property to two components or one. Simple changes go to To with
 * such a property and an end value, while turns, punches, shakes, jumps and paths go to Of with a
 * motion from Motions. The helpers read nothing themselves: a property touches its node only when
 * it is called.
 */
#include "engine/tween/node_motions.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

// The lambdas copy the Ref and both member pointers, as the parameters are gone by the time a
// tween runs.
Property<Vec3> Pose(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
    return {[=] { return ((*node).*get)(); }, [=](Vec3 value) { ((*node).*set)(value); }};
}

Property<Vec3> PositionOf(const Ref<Node>& node) {
    return Pose(node, &Node::position, &Node::SetPosition);
}

Property<Vec3> LocalPositionOf(const Ref<Node>& node) {
    return Pose(node, &Node::localPosition, &Node::SetLocalPosition);
}

Property<Vec3> RotationOf(const Ref<Node>& node) {
    return Pose(node, &Node::rotation, &Node::SetRotation);
}

Property<Vec3> LocalRotationOf(const Ref<Node>& node) {
    return Pose(node, &Node::localRotation, &Node::SetLocalRotation);
}

Property<Vec3> ScaleOf(const Ref<Node>& node) {
    return Pose(node, &Node::localScale, &Node::SetLocalScale);
}

// This position is flat; z is filled with 0 so that Plane and Axis can work on it as on a node's.
Property<Vec3> AnchoredPositionOf(const Ref<RectTransform>& rect) {
    return {[=] { return Vec3(rect->anchoredPosition(), 0); }, [=](Vec3 value) { rect->SetAnchoredPosition(value); }};
}

// z is read again at each write, so a change of depth made meanwhile survives: (3, 4) written to a
// node at (1, 2, 5) gives (3, 4, 5).
Property<Vec2> Plane(const Property<Vec3>& whole) {
    return {[=] { return Vec2(whole.get()); }, [=](Vec2 value) { whole.set({value, whole.get().z}); }};
}

// Reads the whole value afresh before changing one component, so MoveX and MoveY can run on one
// node together without undoing each other.
Property<float> Axis(const Property<Vec3>& whole, int axis) {
    const auto set = [=](float value) {
        Vec3 changed = whole.get();
        changed[axis] = value;
        whole.set(changed);
    };
    return {[=] { return whole.get()[axis]; }, set};
}

}

// Drives z as well, so the depth ends at to.z; the Vec2 overload leaves depth alone.
Tween Tween::Move(const Ref<Node>& node, Vec3 to, float seconds) {
    return To(*node, PositionOf(node), to, seconds);
}

Tween Tween::Move(const Ref<Node>& node, Vec2 to, float seconds) {
    return To(*node, Plane(PositionOf(node)), to, seconds);
}

Tween Tween::MoveX(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(PositionOf(node), 0), to, seconds);
}

Tween Tween::MoveY(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(PositionOf(node), 1), to, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Vec3 to, float seconds) {
    return To(*node, LocalPositionOf(node), to, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Vec2 to, float seconds) {
    return To(*node, Plane(LocalPositionOf(node)), to, seconds);
}

Tween Tween::LocalMoveX(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(LocalPositionOf(node), 0), to, seconds);
}

Tween Tween::LocalMoveY(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(LocalPositionOf(node), 1), to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, Vec3 to, float seconds) {
    return To(*node, ScaleOf(node), to, seconds);
}

// The z scale stays as it is.
Tween Tween::Scale(const Ref<Node>& node, Vec2 to, float seconds) {
    return To(*node, Plane(ScaleOf(node)), to, seconds);
}

Tween Tween::ScaleX(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(ScaleOf(node), 0), to, seconds);
}

Tween Tween::ScaleY(const Ref<Node>& node, float to, float seconds) {
    return To(*node, Axis(ScaleOf(node), 1), to, seconds);
}

// Angles need Turn rather than To. From 370 to 90 a plain change would unwind 280 degrees; Turn
// counts the start as 10 and, unless it adds or takes the shortest way, goes forward 80.
Tween Tween::Rotate(const Ref<Node>& node, Vec3 to, float seconds, RotateMode mode) {
    return Of(*node, Motions::Turn(RotationOf(node), to, mode), seconds);
}

Tween Tween::LocalRotate(const Ref<Node>& node, Vec3 to, float seconds, RotateMode mode) {
    return Of(*node, Motions::Turn(LocalRotationOf(node), to, mode), seconds);
}

// The seconds go in twice: Punch derives the number of swings from them, and the tween its length.
// The punch is the reach of the first swing, and the node ends where it stood.
Tween Tween::PunchPosition(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Of(*node, Motions::Punch(LocalPositionOf(node), punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Of(*node, Motions::Punch(ScaleOf(node), punch, seconds, vibrato, elasticity), seconds);
}

// Here the punch is in angles, added to the local rotation axis by axis.
Tween Tween::PunchRotation(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Of(*node, Motions::Punch(LocalRotationOf(node), punch, seconds, vibrato, elasticity), seconds);
}

// The shake is a copy, so clearing z leaves the caller's alone. The ease shapes each swing, not
// the whole shake; Linear goes evenly from one offset to the next.
Tween Tween::ShakePosition(const Ref<Node>& node, float seconds, Shake shake) {
    shake.strength.z = 0; // Depth decides what is drawn in front.
    return Of(*node, Motions::Shaking(LocalPositionOf(node), seconds, shake), seconds).SetEase(Ease::Linear);
}

// z stays in: Shaking gives it the same direction as x, so with equal strengths the two scale
// together.
Tween Tween::ShakeScale(const Ref<Node>& node, float seconds, Shake shake) {
    return Of(*node, Motions::Shaking(ScaleOf(node), seconds, shake), seconds).SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(const Ref<Node>& node, float seconds, Shake shake) {
    return Of(*node, Motions::Shaking(LocalRotationOf(node), seconds, shake), seconds).SetEase(Ease::Linear);
}

// JumpMotion takes its hops from the eased share, so Linear gives them equal times: two jumps in
// one second take half a second each.
Tween Tween::Jump(const Ref<Node>& node, Vec3 to, float power, int jumps, float seconds) {
    return Of(*node, Motions::Jump(PositionOf(node), to, power, jumps), seconds).SetEase(Ease::Linear);
}

// A cubic Bezier path whose points do not come in threes throws here, before the tween is made.
// The resolution counts pieces per leg and does nothing for a linear path.
Tween Tween::Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    return Of(*node, Motions::Path(PositionOf(node), std::move(points), type, resolution), seconds);
}

// The points are local positions, like the start that the motion reads.
Tween Tween::LocalPath(const Ref<Node>& node, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    return Of(*node, Motions::Path(LocalPositionOf(node), std::move(points), type, resolution), seconds);
}

Tween Tween::AnchorMove(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
    return To(rect->node(), Plane(AnchoredPositionOf(rect)), to, seconds);
}

Tween Tween::AnchorMoveX(const Ref<RectTransform>& rect, float to, float seconds) {
    return To(rect->node(), Axis(AnchoredPositionOf(rect), 0), to, seconds);
}

Tween Tween::AnchorMoveY(const Ref<RectTransform>& rect, float to, float seconds) {
    return To(rect->node(), Axis(AnchoredPositionOf(rect), 1), to, seconds);
}

// The size delta is already a Vec2, so it needs neither Plane nor a filler z.
Tween Tween::SizeDelta(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
    const Property<Vec2> delta{[=] { return rect->sizeDelta(); }, [=](Vec2 value) { rect->SetSizeDelta(value); }};
    return To(rect->node(), delta, to, seconds);
}

}
