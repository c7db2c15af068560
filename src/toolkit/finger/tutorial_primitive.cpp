/*
 * Runs a step as one tween. `Play` ends the old tween, lets the gesture choose its animation and
 * then build a new tween, which `Run` fits with the settings and callbacks. `SetFinger` must come
 * first, since both the animation and the tween use the hand.
 */
#include "toolkit/finger/tutorial_primitive.h"

#include "toolkit/finger/finger_utils.h"

namespace Zelk_Tutorials {

void TweenedPrimitive::Play() {
    Kill();
    DefineAnimation();
    CreateTweens();
}

void TweenedPrimitive::Kill() {
    FingerUtils::KillAndClear(_tween);
}

void TweenedPrimitive::Complete() {
    // Killing comes first so that a completion callback may play the step again without its new
    // tween being ended here.
    Kill();
    Completed();
}

void TweenedPrimitive::_SetLoops(int cycles, LoopType loopType) {
    tParams.loops = cycles;
    tParams.loopType = loopType;
}

void TweenedPrimitive::_SetParent(const Ref<Node>& parent) {
    if (_isParentAvaliable) _parent = parent;
}

void TweenedPrimitive::Animate(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    _finger->SetAnimation(anim, anim2, loop);
}

void TweenedPrimitive::Run(const Tween& tween) {
    _tween = tParams.ApplyTo(tween)
                 .SetTarget(*_finger)
                 .OnStart(Own(&TweenedPrimitive::Started))
                 .OnUpdate(Own(&TweenedPrimitive::Updated))
                 .OnLoop(Own(&TweenedPrimitive::Looped))
                 .OnWaypoint(_finger, [this] { PassedWaypoint(); })
                 .OnComplete(Own(&TweenedPrimitive::Completed));
}

void TweenedPrimitive::StayAt(Vec3 position, float seconds) {
    _finger->node().SetPosition(position);
    Run(Tween::Timer(seconds));
}

Action TweenedPrimitive::Own(void (TweenedPrimitive::*method)()) {
    return Action(_finger, [this, method] { (this->*method)(); });
}

void TweenedPrimitive::Started() {
    // A callback may stop the tutorial, and so destroy this step.
    const Ref<Finger> finger = _finger;
    // Copied as well, so that nothing after the callbacks reads a member. If the tween is no
    // longer active by then, the hand is not shown.
    const Tween tween = _tween;
    _onStartCallbacks();
    if (tween.isActive()) finger->Show();
}

void TweenedPrimitive::Updated() {
    // Moves the hand before the callbacks run, so they see it at its new place.
    if (_parent) _finger->node().SetPosition(_parent->position());
    _onUpdateCallbacks();
}

void TweenedPrimitive::Looped() {
    if (restartsAnimation) DefineAnimation();
    _onStepCompleteCallbacks();
}

}
