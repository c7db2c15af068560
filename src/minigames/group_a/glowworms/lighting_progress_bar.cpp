/*
 * Shows and hides a progress bar that glides after the pointer. Showing and hiding both go through
 * Visible, which ignores a repeated value and replaces the running scale tween. The lock stops
 * ShowProgressBar but not HideProgressBar.
 */
#include "minigames/group_a/glowworms/lighting_progress_bar.h"

#include "audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"

namespace Project::Scripts::MiniGame6::Controllers {

namespace {

constexpr float scaleSeconds = 0.4f;

}

void LightingProgressBar::Describe(Engine::Fields& field) {
    IndicatorPanelWithEffect::Describe(field);
    field("offset", offset);
    field("speed", speed);
}

void LightingProgressBar::OnUpdate() {
    IndicatorPanelWithEffect::OnUpdate();
    if (!_visible) return;
    if (const Ref<Engine::Camera> camera = Engine::Camera::main())
        _targetPosition = Vec3(camera->ScreenToWorld(Engine::Input::pointerPosition()), 0) + offset;
    _targetPosition.z = 0;
    // Covers a share of the remaining way each frame: at speed 0.2, a bar 10 units off moves 2,
    // then 1.6, then 1.28.
    node().SetPosition(glm::mix(node().position(), _targetPosition, speed));
}

void LightingProgressBar::ShowProgressBar(Vec3 position) {
    if (_locked) return;
    AudioController::PlaySound("data 1", Zelk::StreamGroup::FX);
    node().SetPosition(position + offset);
    Visible(true);
}

void LightingProgressBar::HideProgressBar(bool andLock) {
    AudioController::StopSound("data 1", Zelk::StreamGroup::FX);
    Visible(false);
    // Assigned, not just raised: passing false also lifts an earlier lock.
    _locked = andLock;
}

void LightingProgressBar::Visible(bool value) {
    // _visible starts as true, so showing does nothing until the bar has been hidden once.
    if (_visible == value) return;
    _visible = value;
    if (!value && particles) particles->Stop();
    // Without this, a hide during the growth would leave two tweens writing one scale.
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(node(), value ? 1.f : 0.f, scaleSeconds).OnComplete(this, [this, value] {
        SetPogress(0);
        if (value && particles) particles->Play();
    });
}

}
