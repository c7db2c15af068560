/*
 * Carries the choice of sandwich from the chooser to the board and tray, and the end of the game
 * to the win panel. A ButterChoise click reaches SetButterIndexHandler, which stores the id and
 * raises OnActivateTray; the tray's OnGameOver later saves the progress and brings up the panel.
 * The choice sits in static fields, so it outlives this component, and Init replays it without the
 * chooser.
 */
#include "minigames/group_b/butter_board/mini_game9_controller.h"

#include "engine/platform/preferences.h"
#include "minigames/group_b/butter_board/tray.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "shell/scene_list/scene_loader.h"

namespace Pelkor::MiniGame9 {

using Engine::Preferences;

namespace {

constexpr float centreSeconds = 0.5f;
constexpr float panelDelay = 2;

}

void MiniGame9Controller::Describe(Engine::Fields& field) {
    field("WinPanel", WinPanel);
    field("_backgrounds", _backgrounds);
    field("_mainBackground", _mainBackground);
    field("_panelBackground", _panelBackground);
    field("_plates", _plates);
    field("_plate", _plate);
    field("_doNotChangePlate", _doNotChangePlate);
    field("_butterBoard", _butterBoard);
    field("_buttonsPanel", _buttonsPanel);
    field("countButter", countButter);
    field("indexes", indexes);
    field("IngredientSounds", IngredientSounds);
    field.Method("BackButton", this, &MiniGame9Controller::BackButton);
}

void MiniGame9Controller::OnCreate() {
    for (int i = 0; i < countButter; ++i) indexes.push_back(i);
}

void MiniGame9Controller::OnEnable() {
    Listen(TrayController::OnGameOver, &MiniGame9Controller::OnGameOver);
    Listen(ButterChoise::OnSetButterIndex, &MiniGame9Controller::SetButterIndexHandler);
}

void MiniGame9Controller::Init() {
    if (!_backgrounds.empty()) {
        const Asset<Engine::Sprite>& background = _backgrounds[Random::Index(_backgrounds.size())];
        _mainBackground->sprite = background;
        _panelBackground->sprite = background;
    }
    // This raises OnActivateTray, so the board and the tray must have subscribed by then, which
    // they do in OnEnable.
    if (_butterSelected) SetButterIndexHandler(butterId);
}

void MiniGame9Controller::SetButterIndexHandler(int i) {
    _butterSelected = true;
    butterId = i;
    OnActivateTray(i);
    Log::Info("Butter index set: {}", i);
    // SetRandomPlate reads butterId, so this has to follow the assignment above. With no plates, 0
    // is passed and goes unused.
    SetRandomPlate(_plates.empty() ? 0 : Random::Index(_plates.size()));
    _buttonsPanel->SetActive(false);
}

void MiniGame9Controller::SetRandomPlate(int r) {
    if (std::ranges::count(_doNotChangePlate, fmt::format("{}", butterId)) > 0 || _plates.empty()) return;
    _plate->sprite = _plates.at(r);
}

void MiniGame9Controller::OnGameOver() {
    // One key per sandwich: id 7 writes 1 under Butter7.
    Preferences::SetInt(fmt::format("Butter{}", butterId), 1);
    Log::Info("Butter progress preferences updated");
    Tween::MoveX(_butterBoard, 0, centreSeconds).OnComplete(this, [this] {
        MicroGamesController::BonusStarsCount = 1;
        Tween::DelayedCall(panelDelay, Clock::Real, WinPanel, &UIPanel::Show);
    });
}

void MiniGame9Controller::BackButton() {
    // The exchange passes on whether a sandwich was chosen and clears the flag in one step;
    // butterId keeps its value, unlike in ClearButter.
    Zelk::SceneLoader::SwitchBackFromGame(std::exchange(_butterSelected, false));
}

void MiniGame9Controller::ClearButter() {
    butterId = 0;
    _butterSelected = false;
}

int MiniGame9Controller::GetRandomIndex() {
    const int index = Random::Pick(indexes);
    indexes.erase(std::ranges::find(indexes, index));
    // Refilled right after the last draw, so with a positive countButter the next Pick has
    // something to choose from; the same index may then come twice running.
    if (indexes.empty())
        for (int i = 0; i < countButter; ++i) indexes.push_back(i);
    return index;
}

void ButterChoise::Describe(Engine::Fields& field) {
    field("_self", _self);
    field("_butterIndex", _butterIndex);
}

void ButterChoise::OnStart() {
    _self->onClick.Add(this, [this] { OnSetButterIndex(_butterIndex); });
}

}
