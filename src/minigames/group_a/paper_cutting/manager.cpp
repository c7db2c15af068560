/*
 * Ties the start and end of the game to its missions: GameReady draws them, and MissionsComplete
 * clears the screen for the end panel.
 */
#include "minigames/group_a/paper_cutting/manager.h"

#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame7 {

void Minigame7Manager::Describe(Engine::Fields& field) {
    field("_winPanel", _winPanel);
    field("_panelLeafs", _panelLeafs);
    field("_panelFigures", _panelFigures);
    field("_cloudPrompt", _cloudPrompt);
}

void Minigame7Manager::OnCreate() {
    _missionManager = node().Get<MiniGame7MissionManager>();
    Ready(*this);
}

void Minigame7Manager::OnEnable() {
    Listen(GameHandler::GameReady, &Minigame7Manager::GameReadyHandler);
    Listen(MiniGame7MissionManager::MissionsComplete, &Minigame7Manager::MissionsCompleteHandler);
}

void Minigame7Manager::GameReadyHandler() {
    // Zero leaves the number of missions to be drawn at random.
    _missionManager->InstantiateMissions(0);
}

void Minigame7Manager::MissionsCompleteHandler() {
    // Must come before the delayed call below, which would otherwise be killed with the rest and
    // the end panel would not appear.
    Tween::KillAll();
    MicroGamesController::BonusStarsCount = bonus_stars;
    _panelLeafs->SetActive(false);
    _panelFigures->SetActive(false);
    _cloudPrompt->SetActive(false);
    Tween::DelayedCall(win_panel_delay, Clock::Real, _winPanel, &UIPanel::Show);
}

void Minigame7Manager::OnDestroy() {
    QVirtual::KillAll();
}

}
