/*
 * Builds the gestures shown at one point by giving their shared bases an animation and a pointer
 * to its length. `Play` calls `DefineAnimation` and then `CreateTweens`, which puts the hand in
 * place and runs a timer for one pass. The constructors touch no hand, since it arrives later
 * through `SetFinger`; code that needs it sits in those two methods or behind a null check.
 */
#include "toolkit/finger/standing_gestures.h"

using namespace Zelk_Tutorials;
using Anim = FingerAnimations;

// Both animations are timed by `TAP_ANIM_LENGTH`, so a scaling tap loops at the pace of a plain
// one.
Tap::Tap(Place tapPosition, bool scaleWhileTap)
    : StandingGesture(tapPosition, scaleWhileTap ? Anim::Tap_Scaling : Anim::Tap, &FingerUtils::TAP_ANIM_LENGTH) {}

DoubleTap::DoubleTap(Place tapPosition, bool)
    : StandingGesture(tapPosition, Anim::Double_Tap, &FingerUtils::DOUBLE_TAP_ANIM_LENGTH) {}

// Called by `Play` and again from `Looped`, because the holding base sets `restartsAnimation`; a
// repeated hold thus presses down anew.
void TapNHold::DefineAnimation() {
    Animate(Anim::Tap_Down, Anim::Tap_Down_Idle);
}

void TapNHold::CreateTweens() {
    Log::Info("{}", _duration);
    HoldingGesture::CreateTweens();
}

void TapNHoldProgress::DefineAnimation() {
    Animate(Anim::Tap_DownProgressBar);
}

Shake::Shake(Place shakePosition) : StandingGesture(shakePosition, Anim::Shake, &FingerUtils::SHAKE_ANIM_LENGTH) {}

Circle::Circle(Place position, RotationType direction)
    : StandingGesture(position,
                      direction == RotationType::CounterClockWise ? Anim::Circle_CounterClockWise
                                                                  : Anim::Circle_ClockWise,
                      &FingerUtils::CIRCLE_ANIM_LENGTH) {
    // Replaces the `true` set by the base constructor, which has already run here. `_SetParent`
    // then ignores its node.
    _isParentAvaliable = false;
}

// The animation is found by name: `Directions::Left` gives "Point_Left". A new direction therefore
// needs an animation named to match.
Point::Point(Place pointPosition, Directions pointDirection, float angle)
    : StandingGesture(pointPosition, Engine::ParseEnum<Anim>("Point_" + Engine::EnumName(pointDirection)).value(),
                      &FingerUtils::POINT_ANIM_LENGTH),
      angle(angle) {}

void Point::CreateTweens() {
    _finger->SetEulerAngle({0, 0, angle});
    StandingGesture::CreateTweens();
}

Wipe::Wipe(Place cleanPosition) : StandingGesture(cleanPosition, Anim::Wipe, &FingerUtils::WIPE_ANIM_LENGTH) {}

Twist::Twist(Place twistPosition, RotationType rotationType)
    : StandingGesture(twistPosition,
                      rotationType == RotationType::ClockWise ? Anim::Twist_ClockWise : Anim::Twist_AntiClockWise,
                      &FingerUtils::TWIST_ANIM_LENGTH) {}

// A gesture is set up before it has a hand, so whichever of the hand and the parent comes second joins the two.

void Twist::SetFinger(Ref<Finger> finger) {
    _finger = finger;
    if (_finger && parent) _finger->SetParent(parent);
}

void Twist::_SetParent(const Ref<Node>& node) {
    StandingGesture::_SetParent(node);
    parent = node;
    // Handing back the current hand repeats the join; with no hand yet, nothing happens until
    // `SetFinger` is called.
    SetFinger(_finger);
}

Zoom::Zoom(Place tapPosition, ZoomType zoomType)
    : StandingGesture(tapPosition, zoomType == ZoomType::In ? Anim::Zoom_In : Anim::Zoom_Out,
                      &FingerUtils::ZOOM_ANIM_LENGTH) {}

void Zoom::CreateTweens() {
    _OnStepComplete([] { Log::Info("Step Complete"); });
    StandingGesture::CreateTweens();
}

void Zoom::SetFinger(Ref<Finger> finger) {
    _finger = finger;
    if (_finger && parent) _finger->SetParent(parent);
}

// The base version is not called, so its own `_parent` stays null and `Updated` never moves the
// hand to the node's position.
void Zoom::_SetParent(const Ref<Node>& node) {
    parent = node;
    SetFinger(_finger);
}
