/*
 * Turns drags, drag-and-drops and swipes into hand animations and tweens. DefineAnimation picks
 * the clips and CreateTweens builds the movement, using the lengths held by FingerUtils. A plain
 * drag passes a single tween to Run, while a drag-and-drop builds its own sequence and so needs
 * its own ways to kill, pause and complete it. Swipes turn the hand and must turn it back, since
 * the pool lends it out again.
 */
#include "toolkit/finger/moving_gestures.h"

#include "toolkit/common/utils.h"

using namespace Zelk_Tutorials;
using Anim = FingerAnimations;

namespace {

// The longer axis wins, and a tie counts as horizontal. From (0, 0) to (3, -5) gives Down, as 5 is
// more than 3; equal points give Right.
Directions MainDirection(Vec3 start, Vec3 end) {
    if (std::abs(start.y - end.y) > std::abs(start.x - end.x))
        return start.y > end.y ? Directions::Down : Directions::Up;
    return start.x > end.x ? Directions::Left : Directions::Right;
}

}

Tween FingerPath::Follow(Finger& finger, float seconds) const {
    // Places the hand at once, not when the tween begins, so during a drag-and-drop's press it
    // already stands at the first point. An empty path throws here.
    finger.node().SetPosition(points.at(0));
    std::vector<Vec3> way = points;
    // Flat keeps the first point's depth all the way. Only the copy is changed, so `points` stays
    // as given.
    if (mode == PathMode::Flat)
        for (Vec3& point : way) point.z = points.front().z;
    return Tween::Path(finger.node(), std::move(way), seconds, type);
}

// The places become fixed points here, so the path does not follow a node that moves later.
Drag::Drag(Place start, Place end, float duration, PathType type, PathMode mode)
    : Drag(std::vector<Vec3>{start, end}, duration, type, mode) {}

Drag::Drag(const std::vector<Ref<Node>>& nodes, float duration, PathType type, PathMode mode)
    : Drag(Orbek::Utils::TransformToVectorPath(nodes), duration, type, mode) {}

Drag::Drag(std::vector<Vec3> positions, float duration, PathType type, PathMode mode)
    : path{std::move(positions), type, mode} {
    _duration = duration;
}

void Drag::DefineAnimation() {
    Animate(Anim::Tap_Down_Idle);
}

void Drag::CreateTweens() {
    Run(path.Follow(*_finger, _duration));
}

DragNDrop::DragNDrop(Place start, Place end, float duration, PathType type, PathMode mode)
    : DragNDrop(std::vector<Vec3>{start, end}, duration, type, mode) {}

DragNDrop::DragNDrop(const std::vector<Ref<Node>>& nodes, float duration, PathType type, PathMode mode)
    : DragNDrop(Orbek::Utils::TransformToVectorPath(nodes), duration, type, mode) {}

DragNDrop::DragNDrop(std::vector<Vec3> wayPoints, float duration, PathType type, PathMode mode)
    : path{std::move(wayPoints), type, mode} {
    _duration = duration;
    restartsAnimation = true;
}

// Read when the tweens are created, so a change does not reach a sequence already built.
DragNDrop& DragNDrop::SetPathType(PathType type) {
    path.type = type;
    return *this;
}

DragNDrop& DragNDrop::SetPathMode(PathMode mode) {
    path.mode = mode;
    return *this;
}

// The press runs into the held pose; the clip that lifts the finger is started by the carry's
// completion.
void DragNDrop::DefineAnimation() {
    Animate(Anim::Tap_Down, Anim::Tap_Down_Idle, false);
}

void DragNDrop::CreateTweens() {
    const Action started = Own(&DragNDrop::Started);
    const Action updated = Own(&DragNDrop::Updated);

    // Press, carry and lift make one pass. If Tap_Down lasts 0.3 seconds and the carry 1, the pass
    // takes 1.6.
    const Tween press = Tween::Timer(FingerUtils::TAP_DOWN_ANIM_LENGTH).OnStart(started).OnUpdate(updated);
    // Speed, ease and clock are set on the carry alone, so the press and the lift keep their own
    // timing. With `speedBased`, `_duration` is a speed.
    const Tween carry = path.Follow(*_finger, _duration)
                            .SetSpeedBased(tParams.speedBased)
                            .SetEase(tParams.ease)
                            .SetClock(tParams.clock)
                            .OnStart(started)
                            .OnPause(Own(&DragNDrop::Paused))
                            .OnUpdate(updated)
                            .OnWaypoint(_finger, [this] { PassedWaypoint(); })
                            .OnComplete(_finger, [this] { Animate(Anim::Tap_Up, Anim::Idle, false); });
    const Tween lift = Tween::Timer(FingerUtils::TAP_DOWN_ANIM_LENGTH).OnUpdate(updated);

    // Loops and delay belong to the whole sequence, so each repeat presses and lifts again, and
    // Completed runs after the last pass.
    _tween = Tween::Sequence()
                 .Append(press)
                 .Append(carry)
                 .Append(lift)
                 .SetLoops(tParams.loops, tParams.loopType)
                 .SetDelay(tParams.delay)
                 .SetTarget(*_finger)
                 .OnLoop(Own(&DragNDrop::Looped))
                 .OnComplete(Own(&DragNDrop::Completed));
}

// Killing completes the sequence, so its completion callback runs. FingerTutorial guards against
// this when it cuts a step short.
void DragNDrop::Kill() {
    FingerUtils::KillAndClearSequence(_tween);
}

void DragNDrop::Pause() {
    _tween.Pause();
    // The skeleton runs on its own time scale, so pausing the tween alone would leave the hand
    // animating.
    _finger->Pause();
}

void DragNDrop::Complete() {
    // Otherwise the kill would run the completion callbacks too.
    _tween.OnComplete(Action());
    TweenedPrimitive::Complete();
}

Swipe::Swipe(Place swipePosition, Directions swipeDirection, float angle)
    : swipeType(SwipeType::Position), start(swipePosition), end(swipePosition), direction(swipeDirection),
      angle(angle) {
    _isParentAvaliable = true;
}

// The direction only chooses the clip here; the tween goes straight from start to end, even on a
// slant.
Swipe::Swipe(Place start, Place end)
    : swipeType(SwipeType::Interval), start(start), end(end), direction(MainDirection(start, end)) {}

void Swipe::DefineAnimation() {
    // Between two points the tween does the moving.
    const char* ending = swipeType == SwipeType::Interval ? "_Stationary" : "";
    // An upward swipe plays "Swipe_Up" in one place and "Swipe_Up_Stationary" between two points.
    // The joined name must exist in the skeleton.
    _finger->SetAnimation("Swipe_" + Engine::EnumName(direction) + ending, "", true);
}

void Swipe::CreateTweens() {
    _finger->SetEulerAngle({0, 0, angle});
    if (swipeType == SwipeType::Position) return StayAt(start, FingerUtils::SWIPE_ANIM_LEENGTH);
    _finger->node().SetPosition(start);
    // The move lasts as long as the measured swipe clip whatever the distance, so longer swipes
    // are faster.
    Run(Tween::Move(_finger->node(), end, FingerUtils::SWIPE_ANIM_LEENGTH));
}

void Swipe::Kill() {
    // The hand is shared, and without this the next gesture would inherit the swipe's angle. A
    // swipe that has no hand yet can be killed too.
    if (_finger) _finger->SetEulerAngle(Vec3(0));
    TweenedPrimitive::Kill();
}

void Swipe::Pause() {
    _tween.Pause();
    _finger->Pause();
}
