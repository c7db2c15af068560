/*
 * Runs one round, from winding the timer back to showing the win panel. The timer's callback
 * starts the clock and signals GameActive; then a time-out or a completed mission ends the round.
 * Whichever comes first sets _ended, and the other is ignored.
 */
#include "minigames/group_a/hidden_fruits/game_manager.h"

#include "minigames/group_a/hidden_fruits/mission.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Orbek::MiniGame2 {

namespace {

/// Stars not earned when the time runs out.
constexpr int timeOutBonus = 2;

}

void GameManager::Describe(Engine::Fields& field) {
    field("analogTimer", analogTimer);
    field("_missionPanel", _missionPanel);
    field("winPanel", winPanel);
}

void GameManager::OnEnable() {
    Listen(AnalogTimer::TimeOut, &GameManager::OnGameEnd);
    Listen(MissionManager::MissionComplete, &GameManager::MissionCompleteHandler);
}

void GameManager::OnStart() {
    analogTimer->BackToStart(Action(this, &GameManager::OnGameBegin));
}

void GameManager::OnGameBegin() {
    analogTimer->StartTimer();
    OnGameActive(true);
}

void GameManager::OnGameActive(bool active) {
    GameActive(active);
    if (!active) _missionPanel->Hide();
}

void GameManager::OnGameEnd() {
    if (std::exchange(_ended, true)) return;
    // Must come before the delayed call below, or it would kill that too and the win panel would
    // not appear.
    Tween::KillAll();
    DisableLogic();
    MicroGamesController::BonusStarsCount = timeOutBonus;
    _missionPanel->Hide();
    OnGameActive(false);
    Tween::DelayedCall(1, Clock::Real, winPanel, &UIPanel::Show);
}

void GameManager::MissionCompleteHandler() {
    if (std::exchange(_ended, true)) return;
    DisableLogic();
    analogTimer->PauseTimer();
    OnGameActive(false);
    Tween::DelayedCall(1, Clock::Real, winPanel, &UIPanel::Show);
}

}
