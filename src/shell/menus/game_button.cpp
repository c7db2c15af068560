/*
 * Lets a chosen game button celebrate for eight seconds before its scene loads. The pending start
 * and the chosen button are static, so all buttons share one selection, and a new choice first
 * cancels the old one. StartGame also stores the place of the next game, which LevelAutoStart
 * reads.
 */
#include "shell/menus/game_button.h"

#include "engine/platform/preferences.h"
#include "shell/scene_list/scene_loader.h"

namespace {

constexpr float celebrationSeconds = 8;

}

void MiniGameButtonController::GameSelected(int targetIndex) {
    CancelGameSelection();
    chosen = this;
    animator->SetEnabled(true); // It is still off while the list makes its entrance.
    animator->SetTrigger("Highlighted");
    _transitionTween = Tween::DelayedCall(celebrationSeconds, Clock::Game, this, [=, this] { StartGame(targetIndex); });
}

void MiniGameButtonController::CancelGameSelection() {
    _transitionTween.Kill();
    // The selection is cleared even if the button is gone or inactive; only an active one is sent
    // back to its normal look.
    if (const auto button = std::exchange(chosen, nullptr); button && button->isActiveAndEnabled())
        button->animator->SetTrigger("Normal");
}

void MiniGameButtonController::OnDisable() {
    // Another button's going away must not cancel the choice.
    if (chosen.get() == this) CancelGameSelection();
}

void MiniGameButtonController::StartGame(int targetIndex) const {
    if (Zelk::SceneLoader::IsLoadingLevel()) return; // The player is already on the way out.
    Zelk::SceneLoader::SwitchToScene(_target);
    // After the last button this is one past the end of the list; LevelAutoStart turns that into
    // 0.
    Engine::Preferences::SetInt(nextGameKey, targetIndex + 1);
}

void MiniGameButtonController::Describe(Engine::Fields& field) {
    field("animator", animator);
    field("_target", _target);
    field.Method("GameSelected", this, &MiniGameButtonController::GameSelected);
    field.Method("Select", this, &MiniGameButtonController::Select);
}
