/*
 * Starts short effects on request: a skeleton burst, a flight made of one tween per axis, and a
 * call from an animation into the scene's bindings.
 */
#include "toolkit/effects/flourishes.h"

void ExplosiveText::Play() {
    // The time scale goes on the returned track entry, so it sets the pace of this burst and not
    // of the whole skeleton.
    if (explosion->isActiveAndEnabled()) explosion->state().SetAnimation(0, "burst", false)->timeScale = timeScale;
}

void ExplosiveText::Describe(Engine::Fields& field) {
    field("explosion", explosion);
    field("text", text);
    field("timeScale", timeScale);
    field.Method("Play", this, &ExplosiveText::Play);
}

Tween FlyEffect::Move(const Ref<Node>& effect) {
    const Vec3 pos = movePos->position();
    Log::Info("movePos.position: ({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z);
    return Move(effect, pos);
}

// Two tweens are needed because each axis has its own ease. Without `isSetSpeed` both last
// `moveSpeed` seconds; with it 10 units at 5 a second take 2 seconds.
Tween FlyEffect::Move(const Ref<Node>& effect, Vec3 pos, Action) {
    Tween::MoveX(effect, pos.x, moveSpeed).SetEase(easing_X).SetSpeedBased(isSetSpeed);
    return Tween::MoveY(effect, pos.y, moveSpeed)
        .SetEase(easing_Y)
        .SetSpeedBased(isSetSpeed)
        .OnComplete(effect, [effect] { effect->SetActive(false); });
}

void FlyEffect::Describe(Engine::Fields& field) {
    field("movePos", movePos);
    field("moveSpeed", moveSpeed);
    field("isSetSpeed", isSetSpeed);
    field("easing_X", easing_X);
    field("easing_Y", easing_Y);
    field("ui_Camera", ui_Camera);
}

void Orbek::AnimationTrigger::Describe(Engine::Fields& field) {
    field("animationTriggered", animationTriggered);
    field.Method("AnimationLastFrame", this, &AnimationTrigger::AnimationLastFrame);
}
