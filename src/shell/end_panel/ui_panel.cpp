/*
 * Runs the panel at the end of a game. Show opens it once: the content grows from nothing,
 * ShowMainStars is raised at once, and StartMicroGame follows after a delay. The buttons wait
 * below until MicroGamesController::EnableButtons calls ShowButtons, which slides them in. Both
 * ways out pass through Leave, so listeners of BeforeSwitchingScenes hear of a switch before it is
 * asked for.
 */
#include "shell/end_panel/ui_panel.h"

#include "ads/ads_manager.h"
#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/scene_list/scene_loader.h"

using Zelk::SceneLoader;
using Zelk::Scenes;

namespace {

constexpr float buttonsHiddenY = -400;

// The time scale goes back to 1 first, so a slowed or stopped game does not carry its pace into
// the next scene.
void Leave(Scenes target) {
    Time::SetScale(1);
    UIPanel::BeforeSwitchingScenes();
    SceneLoader::SwitchToScene(target, -1);
}

}

void UIPanel::Describe(Engine::Fields& field) {
    field("_fade", _fade);
    field("_contentPanel", _contentPanel);
    field("_wellDone", _wellDone);
    field("_light", _light);
    field("_buttonsPosition", _buttonsPosition);
    field("_reloadGame", _reloadGame);
    field("_switchScene", _switchScene);
    field("_buttonAnimator", _buttonAnimator);
    field("_wellDoneImage", _wellDoneImage);
    field("_wellDoneImageRu", _wellDoneImageRu);
    field("_wellDoneImageEn", _wellDoneImageEn);
    field.Method("GoToScene", this, &UIPanel::GoToScene);
    field.Method("ReloadScene", this, &UIPanel::ReloadScene);
    field.Method("WellDoneAnimation", this, &UIPanel::WellDoneAnimation);
}

void UIPanel::OnEnable() {
    // SetPanelActive animates the scale up to 1, so it has to start at zero here.
    _contentPanel->SetLocalScale(0.f);
    LocalizeWellDone();
    Listen(MicroGamesController::EnableButtons, &UIPanel::ShowButtons);
}

void UIPanel::LocalizeWellDone() {
    const bool russian = Zelk::LocalizationManager::GetLanguage() == Languages::Language::Russian;
    _wellDoneImage->sprite = russian ? _wellDoneImageRu : _wellDoneImageEn;
    // With a duration of 0 the height is set at once: full for the Russian picture, half for the
    // other.
    Tween::ScaleY(_wellDoneImage->node(), russian ? 1 : 0.5f, 0);
}

void UIPanel::Show() {
    if (isShown()) return;
    SetPanelActive(true);
    Tween::DelayedCall(MicroGamesController::MicroGameStartDelay, Clock::Real, this, [] { StartMicroGame(); });
}

void UIPanel::SetPanelActive(bool v) {
    // This has to be asked before the content is activated below, since isShown reads that very
    // flag.
    if (isShown()) return;
    Zelk::AdsManager::HideSmallBanner();
    if (v) AudioController::PlaySound("finish 2", StreamGroup::FX, 0.5f);
    _fade->SetActive(v);
    _contentPanel->SetActive(v);

    Tween::Rotate(_light, {0, 0, 360}, 30, Engine::RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless);
    Tween::Scale(_contentPanel, Vec2(1), 0.5f).SetEase(Ease::Linear).OnComplete(this, [this] {
        _buttonsPosition->SetActive(true);
    });
    ShowMainStars();
}

void UIPanel::ShowButtons(bool value) {
    const Tween slide = Tween::LocalMoveY(_buttonsPosition, value ? 0 : buttonsHiddenY, 1);
    if (!value) return;
    // The animator waits for the one-second slide and two more seconds. Sliding out returns
    // earlier and leaves the animator as it is.
    slide.OnComplete(
        this, [this] { Tween::DelayedCall(2, Clock::Real, this, [this] { _buttonAnimator->SetEnabled(true); }); });
}

// One round takes two seconds, down to 0.95 and back to 1, and its completion calls this method
// again.
void UIPanel::WellDoneAnimation() {
    Tween::Sequence()
        .Append(Tween::Scale(_wellDone, 0.95f, 1))
        .Append(Tween::Scale(_wellDone, 1.f, 1).SetEase(Ease::Linear))
        .OnComplete(this, &UIPanel::WellDoneAnimation);
}

void UIPanel::GoToScene() {
    Leave(Scenes::Levels);
}

void UIPanel::ReloadScene() {
    Leave(SceneLoader::GetCurrentScene());
}
