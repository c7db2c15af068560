/*
 * Runs the game from the first ship to the end panel. The mission manager draws a target, hands it
 * to the builder, records it once built and, after the test drive, either draws the next or
 * reports completion. MiniGame13Manager starts the first mission when the game is ready and ends
 * the game on completion or time-out, whichever comes first. Its _over flag makes the ending
 * happen once.
 */
#include "minigames/group_a/ship_workshop/game_manager.h"

#include "audio/audio_controller.h"
#include "engine/scene/world.h"
#include "framework/analytics/analytics_manager.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame13 {

namespace {

/// Three uniform draws over every value; `None` is drawn again, and after three the first other value is taken.
template <class Enum>
Enum DrawExceptNone() {
    // Relies on `None` being the last enumerator and the others running from 0 without gaps. If
    // None were 3, count would be 4 and the draws 0 to 3; three Nones in a row, 1 case in 64,
    // would give value 0.
    constexpr int count = static_cast<int>(Enum::None) + 1;
    for (int i = 0; i < 3; ++i) {
        const auto value = static_cast<Enum>(Random::Range(0, count));
        if (value != Enum::None) return value;
    }
    return static_cast<Enum>(0);
}

}

void MiniGame13MissionManager::Describe(Engine::Fields& field) {
    field("_shipBuilder", _shipBuilder);
    field("_numberOfShipsToFinish", _numberOfShipsToFinish);
}

void MiniGame13MissionManager::OnCreate() {
    _builtedShips.clear();
    _numberOfShipsToFinish = Zelk::AnalyticsManager::game_mode == 5 ? 4 : 3;
    Ready(*this);
}

void MiniGame13MissionManager::OnEnable() {
    Listen(ShipBuilder::ShipIsBuilt, &MiniGame13MissionManager::ShipIsBuiltHandler);
    Listen(ShipBuilder::TestDriveFinished, &MiniGame13MissionManager::TestDriveFinishedHandler);
}

void MiniGame13MissionManager::InitiateMission() {
    _targetShip = GetRandomShip(10);
    // The builder gets the target before the event goes out, so whoever hears MissionSelected
    // finds it already set.
    _shipBuilder->SetTargetTemplate(_targetShip);
    MissionSelected(_targetShip);
}

Flag MiniGame13MissionManager::GetRanfomFlag(ItemSize size) {
    return Flag(size, DrawExceptNone<ItemColor>());
}

ShipTemplate MiniGame13MissionManager::GetRandomShip(int t) {
    const ItemSize size = DrawExceptNone<ItemSize>();
    const ItemColor color = DrawExceptNone<ItemColor>();
    const Flag left = GetRanfomFlag(ItemSize::Small);
    // Only a big ship carries a central flag. Any other gets an explicit None flag, so the
    // template is complete for comparison and logging.
    const Flag central = size == ItemSize::Big ? GetRanfomFlag(ItemSize::Big) : Flag(ItemSize::None, ItemColor::None);
    const Flag right = GetRanfomFlag(ItemSize::Small);
    const ShipTemplate ship(size, color, left, central, right);
    Log::Info(ship.ToString());

    const bool repeats =
        std::ranges::any_of(_builtedShips, [&](const ShipTemplate& built) { return built.SameShip(ship); });
    // Starting from 10, each repeat calls again with 9, 8 and so on. At 1 the ship is returned
    // even if it repeats a finished one, so the recursion ends however few different ships are
    // left.
    return repeats && t - 1 >= 1 ? GetRandomShip(t - 1) : ship;
}

void MiniGame13MissionManager::ShipIsBuiltHandler() {
    // The counter lives outside this class and is lowered by one for each ship built; the check
    // keeps it from dropping below zero.
    if (MicroGamesController::BonusStarsCount != 0) --MicroGamesController::BonusStarsCount;
    Log::Info("Bonus stars count: {}", MicroGamesController::BonusStarsCount);
    // Recorded before the test drive, because TestDriveFinishedHandler compares the size of this
    // list with the goal. With a goal of 3, the third ship brings the size to 3 and its test drive
    // ends the missions.
    _builtedShips.push_back(_targetShip);
    _shipBuilder->TestShip();
}

void MiniGame13MissionManager::TestDriveFinishedHandler() {
    if (static_cast<int>(_builtedShips.size()) == _numberOfShipsToFinish)
        MissionComplete();
    else
        InitiateMission();
}

void MiniGame13Manager::Describe(Engine::Fields& field) {
    field("_winPanel", _winPanel);
    field("_analogTimer", _analogTimer);
}

void MiniGame13Manager::OnCreate() {
    _missionManager = Engine::World::Find<MiniGame13MissionManager>();
    Ready(*this);
}

void MiniGame13Manager::OnEnable() {
    Listen(GameHandler::GameReady, &MiniGame13Manager::GameReadyHandler);
    Listen(MiniGame13MissionManager::MissionComplete, &MiniGame13Manager::MissionCompleteHandler);
    Listen(AnalogTimer::TimeOut, &MiniGame13Manager::TimeOutHandler);
}

void MiniGame13Manager::OnStart() {
    _analogTimer->StartTimer();
    GameActive(true);
}

void MiniGame13Manager::OnDestroy() {
    QVirtual::KillAll();
}

void MiniGame13Manager::GameReadyHandler() {
    // The timer starts in OnStart without waiting for GameReady, so the game may already be over
    // here, and then no mission must begin.
    if (!_over) _missionManager->InitiateMission();
}

void MiniGame13Manager::MissionCompleteHandler() {
    if (_over) return;
    _analogTimer->PauseTimer();
    EndGame();
}

void MiniGame13Manager::TimeOutHandler() {
    if (_over) return;
    // Must come before EndGame, which starts the delayed call that shows the win panel; killing
    // the tweens afterwards would remove that call too.
    Tween::KillAll();
    EndGame();
}

void MiniGame13Manager::EndGame() {
    // A fold that is under way when the game ends is not a tween, so the builder is told to let it come to nothing.
    _over = true;
    OnFingerStop();
    HideCloudPrompt();
    HidePanel();
    GameActive(false);
    AudioController::StopSound("water");
    // Counted on the real clock, so a slowed or stopped game clock does not hold the panel back.
    Tween::DelayedCall(PanelDelay, Clock::Real, _winPanel, &UIPanel::Show);
}

}
