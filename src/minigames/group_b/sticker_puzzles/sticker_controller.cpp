/*
 * Swaps a picture's shadow for the live figure beneath it and passes on touches to that figure.
 * OnCreate must run first: it finds the figure and remembers its size, which Check needs when it
 * shrinks the figure to nothing and grows it back. A touch only raises an event carrying a
 * callback, and the final idle plays if a listener calls it.
 */
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"

namespace Pelkor::MiniGame1 {

namespace {

constexpr float growSeconds = 0.5f;

}

void StickerController::Describe(Engine::Fields& field) {
    field("stickersName", stickersName);
    field("_particles", _particles);
    field.Method("PlayFinalAnimation", this, &StickerController::PlayFinalAnimation);
}

void StickerController::OnCreate() {
    _sRender = node().Get<Engine::SpriteRenderer>();
    // Inactive children are searched too, because the figure may stay switched off until Check
    // activates it.
    _skeleton = node().GetInChildren<Engine::SkeletonAnimation>(Engine::Inactive::Include);
    if (!_skeleton) return;
    _animationController = _skeleton->node().Get<Animation2Controller>();
    _startScaleX = _skeleton->node().localScale().x;
    _startScaleY = _skeleton->node().localScale().y;
}

void StickerController::Check() {
    _sRender->SetEnabled(false);
    const Ref<Node> figure = _skeleton->node();
    figure->SetActive(true);
    figure->SetLocalScale(0.f);
    _particles->node().SetPosition(Vec3(figure->position().x, figure->position().y + 1, 0));
    _particles->Play();
    Tween::Scale(figure, Vec3(_startScaleX, _startScaleY, 1), growSeconds);
    // Raised at once, while the figure still has half a second of growing to do.
    onDecrementElements();
}

void StickerController::PlayFinalAnimation() {
    _animationController->SetAnimation(0, AnimationNames::IdleFinal);
}

void StickerController::OnTouchStart(const Engine::Gesture& gesture) {
    if (gesture.Picked(node())) OnRestartFinalIdle(Action(this, [this] { PlayFinalAnimation(); }));
}

}
