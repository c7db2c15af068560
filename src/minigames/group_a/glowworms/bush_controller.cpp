/*
 * Lights a bush while a glowworm's collider is inside its trigger and darkens it again if the
 * glowworm leaves too early. Both directions run as a pair of tweens, one for the bush's tint and
 * one for its shadow, and a change of direction kills the pair before starting the other. When the
 * tint completes, the bush becomes lit for good until Reset, and the events Lighted, Lighting and,
 * for the bush with the target, FruitOpen go out in that order. FruitOpen switches the other
 * bushes to quick lighting.
 */
#include "minigames/group_a/glowworms/bush_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/time.h"
#include "minigames/group_a/glowworms/glowworms.h"
#include "minigames/group_a/glowworms/lighting_progress_bar.h"
#include "minigames/group_a/glowworms/managers.h"
#include "toolkit/common/player_activity.h"

namespace Project::Scripts::MiniGame6::Controllers {

namespace {

constexpr float quickShadowSeconds = 0.75f;
constexpr float quickLightingSeconds = 0.45f;

}

void FruitJumpingCubicController::MoveByCurve(Vec3 lastCurvePosition, Action callback) {
    // The end point has to be in place before the base starts the movement. With no curve, or no
    // end node on the last one, the path is left as it is.
    if (!curves.empty() && curves.back() && curves.back()->p3) curves.back()->p3->SetPosition(lastCurvePosition);
    BazierCurveCubicController::MoveByCurve(std::move(callback));
}

void BushController::Describe(Engine::Fields& field) {
    field("progressBarPosition", progressBarPosition);
    field("fruitPosition", fruitPosition);
    field("explosionParticles", explosionParticles);
    field("shadowRenderer", shadowRenderer);
    field("fruit", fruit);
    field("fruitJumpingCubicController", fruitJumpingCubicController);
    field("correctFruit", correctFruit);
}

void BushController::OnCreate() {
    _collider = node().Get<Engine::Collider>();
    _renderer = node().Get<Engine::SpriteRenderer>();
}

void BushController::OnEnable() {
    Listen(Managers::MiniGame6Manager::GameEnd, &BushController::GameEndHandler);
    Listen(FruitOpen, &BushController::FruitOpenHandler);
}

void BushController::OnTriggerEnter(Engine::Collider& other) {
    // The collider may sit on a child of the glowworm, so the search goes up through the parents.
    // Other colliders have no effect.
    if (other.node().GetInParents<BugFlying>()) OnLighting(true);
}

void BushController::OnTriggerExit(Engine::Collider& other) {
    // In quick mode leaving does not darken the bush: once touched, it lights to the end.
    if (other.node().GetInParents<BugFlying>() && !_lightingQuickly) OnLighting(false);
}

void BushController::OnLighting(bool value) {
    // A lit bush ignores late triggers, so it cannot be darkened or reported a second time.
    if (_isLighted) return;
    Orbek::PlayerActivity::OnPlayerActive();
    Lighting(Ref<BushController>(this), value);
    // Entering and leaving drive the same colour and scale, so the old tweens must stop first or
    // both directions would pull at once.
    _lightingTween.Kill();
    _scalingTween.Kill();

    if (value && _lightingQuickly) {
        LightingBush(true);
    } else if (value) {
        if (_progressBar) _progressBar->ShowProgressBar(progressBarPosition->position());
        LightingBush(false);
    } else {
        if (_progressBar) _progressBar->HideProgressBar(false);
        DarknessBush(false);
    }
}

void BushController::LightingBush(bool quick) {
    if (shadowRenderer)
        _scalingTween = Tween::Scale(shadowRenderer->node(), 0.f, quick ? quickShadowSeconds : ShadowScalingDuration);

    _lightingTween = Tween::Tint(_renderer, Color::white, quick ? quickLightingSeconds : LightingDuration)
                         .SetEase(Engine::Ease::Linear)
                         .OnComplete(this, [this] {
                             // Comes first so that the bush already counts as lit, with its
                             // collider off, when the listeners and effects below run.
                             BushLighted();
                             AudioController::PlaySound("stars multi");
                             if (explosionParticles) explosionParticles->Play();
                             // The shadow takes longer than the tint, 3.0 s against 1.8 s, or 0.75
                             // s against 0.45 s when quick. It is therefore still shrinking here
                             // and is set to its final size by hand.
                             _scalingTween.Kill();
                             if (shadowRenderer) shadowRenderer->node().SetLocalScale(0.f);
                             if (_progressBar) _progressBar->HideProgressBar(false);
                             // Raised directly, because OnLighting returns at once for a lit bush
                             // and the glowworms would stay bright.
                             Lighting(Ref<BushController>(this), false);
                             if (correctFruit) FruitOpen(Ref<BushController>(this));
                         });
    if (!quick)
        _lightingTween.OnUpdate(this, [this, elapsed = 0.f]() mutable {
            // Counts seconds, not a fraction, and starts from 0 with each new attempt, just as the
            // tint gets its full duration again.
            elapsed += Time::delta();
            if (_progressBar) _progressBar->SetPogress(elapsed);
        });
}

void BushController::DarknessBush(bool quick) {
    if (shadowRenderer) {
        if (quick)
            shadowRenderer->node().SetLocalScale(1.f);
        else
            _scalingTween = Tween::Scale(shadowRenderer->node(), 1.f, ShadowScalingDuration);
    }
    if (quick)
        _renderer->color = Color::black;
    else
        _lightingTween = Tween::Tint(_renderer, Color::black, LightingDuration);
    if (_progressBar) _progressBar->SetPogress(0);
}

void BushController::BushLighted() {
    _isLighted = true;
    if (_collider) _collider->SetEnabled(false);
    _lightingQuickly = false;
    Lighted(Ref<BushController>(this));
}

void BushController::Reset() {
    DarknessBush(true);
    _isLighted = false;
    if (_collider) _collider->SetEnabled(true);
    _lightingQuickly = false;
}

void BushController::SetFruit(const Ref<Data::Fruit>& value, bool inactiveCurrent) {
    // The old fruit must be hidden before the reference is replaced. Passing null leaves the bush
    // without a fruit.
    if (inactiveCurrent && fruit) fruit->SetVisible(false);
    fruit = value;
    if (!fruit) return;
    fruit->node().SetPosition(fruitPosition->position());
    fruit->SetVisible(true);
    // The jump must carry the new fruit's node, not that of the fruit shown before.
    if (fruitJumpingCubicController) fruitJumpingCubicController->SetMovableTransform(fruit->node());
}

void BushController::GameEndHandler() {
    _lightingTween.Kill();
    _scalingTween.Kill();
}

void BushController::FruitOpenHandler(const Ref<BushController>& bush) {
    // The bush that raised the event is already lit and stays out of quick mode; the rest of the
    // listening bushes enter it.
    _lightingQuickly = bush.get() != this;
}

}
