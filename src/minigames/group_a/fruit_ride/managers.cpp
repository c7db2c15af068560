/*
 * Runs the round through static events: GameManager starts and ends it, PlayersManager sends the
 * riders on in turn, and MissionManager picks the wanted fruits for MissionPanel to show. A
 * rider's half path leads to PrepareFruits, its arrival to CollectingFruits(true), which sets
 * MovementMachine rolling, and the last wanted fruit to CallNextPlayer, which brings the next
 * rider. The time-out ends the chain by hiding the panel, stopping the machine and sending the
 * rider off.
 */
#include "minigames/group_a/fruit_ride/managers.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/fruit_ride/riders.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Project::Scripts::MiniGame10 {

namespace {

constexpr float beginAfter = 1;
constexpr float panelAfter = 1;
constexpr float cellsHideAfter = 0.6f;
// A limit on the draws for one place, so a pool that yields too few types ends in an exception and
// not in an endless loop.
constexpr int mostDraws = 99;

}

namespace Data {

void Cell::Describe(Engine::Fields& field) {
    field("fruitImage", fruitImage);
    field("markImage", markImage);
    field("fruitController", fruitController);
    field("explosionParticle", explosionParticle);
}

void Cell::Reset() {
    fruitImage->node().SetLocalScale(Vec3(0));
    markImage->node().SetActive(false);
}

void Cell::SetFruit(const Ref<Controllers::FruitController>& fruit) {
    fruitController = fruit;
    fruitImage->sprite = fruit->FruitRenderer()->sprite;
    fruitImage->SetNativeSize();
}

void Cell::Hide(float duration) {
    markImage->node().SetActive(false);
    SetCellVisible(false, duration, false);
}

void Cell::SetCellVisible(bool visible, float duration, bool quick) {
    const Vec3 scale(visible ? 1.f : 0.f);
    if (quick)
        fruitImage->node().SetLocalScale(scale);
    else
        Tween::Scale(fruitImage->node(), scale, duration);
}

void Cell::MarkAsComplete() {
    if (explosionParticle) explosionParticle->Play();
    markImage->node().SetActive(true);
    Tween::ShakeScale(markImage->node(), 0.6f,
                      {.strength = Vec3(0.4f), .vibrato = 2, .randomness = 90, .fadeOut = true});
}

}

namespace Controllers {

void MissionPanel::Describe(Engine::Fields& field) {
    field("cells", cells);
    field("cellShowDuration", cellShowDuration);
    field("cellHideDuration", cellHideDuration);
    field("betweenCellVisibleDelay", betweenCellVisibleDelay);
}

void MissionPanel::OnCreate() {
    _visibilityController = node().Get<Orbek::Panels::PanelVisibleJump>();
    for (const Ref<Data::Cell>& cell : cells) cell->Reset();
}

// Needs exactly one fruit per cell: with three cells, a list of two throws before any cell is
// touched. The cells are reset to scale zero and grow only when Show's callback starts the
// routine.
void MissionPanel::Prepare(const std::vector<Ref<FruitController>>& fruits) {
    if (fruits.size() != cells.size()) throw std::invalid_argument("Mission panel can't prepare that amount of fruit!");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Reset();
        cells[i]->SetFruit(fruits[i]);
    }
    _visibilityController->Show({this, [this] { StartRoutine(PrepareMissionPanelCells(true)); }});
}

// Shows the cells front to back or hides them back to front, each one delay after the other. With
// three cells and the default 0.5 and 0.2, growth starts at 0, 0.2 and 0.4 seconds and ends at
// 0.9. The loops hold iterators across the waits, so cells must not change size meanwhile.
Routine MissionPanel::PrepareMissionPanelCells(bool visible) {
    if (visible) {
        for (const Ref<Data::Cell>& cell : cells) {
            cell->SetCellVisible(true, cellShowDuration, false);
            co_await Seconds(betweenCellVisibleDelay);
        }
        co_return;
    }
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        (*cell)->Hide(cellHideDuration);
        co_await Seconds(betweenCellVisibleDelay);
    }
    _visibilityController->Hide({}, false);
}

void MissionPanel::HideCells() {
    // The wait is as long as the 0.6 second shake of the mark, since the last wanted fruit is
    // marked and the panel told to hide in the same handler.
    Tween::DelayedCall(cellsHideAfter, Clock::Real, this, [this] { StartRoutine(PrepareMissionPanelCells(false)); });
}

// Compares types, because the collected fruit is another copy than the key in the cell. Gives null
// when no cell has that type.
Ref<Data::Cell> MissionPanel::FindCell(const Ref<FruitController>& fruit) const {
    for (const Ref<Data::Cell>& cell : cells)
        if (cell->GetFruitController() && cell->GetFruitController()->FruitType() == fruit->FruitType()) return cell;
    return {};
}

void MissionPanel::MarkAsComplete(const Ref<FruitController>& fruit) {
    if (const Ref<Data::Cell> cell = FindCell(fruit)) cell->MarkAsComplete();
}

}

namespace Managers {

void MovementMachine::OnEnable() {
    Listen(MissionManager::CollectingFruits, &MovementMachine::CollectingFruitsHandler);
    Listen(GameManager::GameEnd, &MovementMachine::GameEndHandler);
}

void MovementMachine::OnUpdate() {
    if (!_move) return;
    const Vec3 p = node().position();
    // Moves along x by speed times delta, at most one unit a frame: speed 1 and a delta of 0.02
    // give 0.02, while a stall of 3 seconds gives 1 and not 3.
    node().SetPosition(glm::mix(p, p + Vec3(1, 0, 0), std::clamp(speed * Time::delta(), 0.f, 1.f)));
}

void MovementMachine::OnMachineMove(bool move) {
    _move = move;
    MachineMove(move ? speed : 0.f);
}

void GameManager::Describe(Engine::Fields& field) {
    field("winPanel", winPanel);
    field("timer", timer);
    field("machine", machine);
}

void GameManager::OnEnable() {
    Listen(Orbek::AnalogTimer::TimeOut, &GameManager::OnGameEnd);
}

void GameManager::OnStart() {
    Tween::DelayedCall(beginAfter, Clock::Real, this, [this] {
        timer->BackToStart({this, &GameManager::OnGameBegin});
        GameBegin();
    });
}

void GameManager::OnGameBegin() {
    timer->StartTimer();
}

void GameManager::OnGameEnd() {
    // Has to come first: the hiding of the cells and the win panel below are delayed tweens
    // themselves and would be killed with the rest.
    Tween::KillAll(false);
    HideMissionPanel();
    GameEnd();
    if (machine) machine->SetEnabled(false);
    CharacterRunAway();
    Tween::DelayedCall(panelAfter, Clock::Real, this, [this] {
        if (winPanel) winPanel->Show();
    });
}

void PlayersManager::Describe(Engine::Fields& field) {
    field("tavikModel", tavikModel);
    field("pimloModel", pimloModel);
    field("wennaModel", wennaModel);
}

void PlayersManager::OnCreate() {
    for (const Ref<Characters::RiderModel>& rider : {tavikModel, pimloModel, wennaModel})
        if (rider) _charactersQueue.push_back(rider.get());
    // NextPlayer takes the front of the queue unchecked, so an empty queue must be stopped here;
    // one rider is enough.
    if (_charactersQueue.empty()) throw std::invalid_argument("Characters not found!");
}

void PlayersManager::OnEnable() {
    Listen(GameManager::GameBegin, &PlayersManager::GameBeginHandler);
    Listen(GameManager::CharacterRunAway, &PlayersManager::RunAwayHandler);
    Listen(MissionManager::CallNextPlayer, &PlayersManager::CallNextPlayerHandler);
}

void PlayersManager::NextPlayer() {
    if (_currentCharacter) {
        _currentCharacter->RunAway();
        // Queued again before the front is taken, which gives the order tavik, pimlo, wenna, tavik
        // and keeps the queue filled even with a single rider.
        _charactersQueue.push_back(_currentCharacter);
    }
    _currentCharacter = _charactersQueue.front();
    _charactersQueue.pop_front();
    _currentCharacter->ComeOn({this, [this] { PlayerOnScene(_currentCharacter); }},
                              {this, [this] { PlayerHaveHalfPath(_currentCharacter); }});
}

void PlayersManager::RunAwayHandler() {
    if (_currentCharacter) _currentCharacter->RunAway();
}

void PlayersManager::CallNextPlayerHandler() {
    // Each change of rider asked for by the mission lowers the count by one, and the check stops
    // it at zero. The first rider comes through GameBegin and leaves the count alone.
    if (MicroGamesController::BonusStarsCount != 0) --MicroGamesController::BonusStarsCount;
    NextPlayer();
}

void MissionManager::OnCreate() {
    _fruits = node().Get<FruitsPool>();
}

void MissionManager::OnEnable() {
    Listen(GameManager::HideMissionPanel, &MissionManager::HidePanelHandler);
    Listen(PlayersManager::PlayerHaveHalfPath, &MissionManager::PlayerHaveHalfPathHandler);
    Listen(PlayersManager::PlayerOnScene, &MissionManager::PlayerOnSceneHandler);
    Listen(Controllers::FruitsCollectorController::FruitCollected, &MissionManager::FruitCollectedHandler);
}

void MissionManager::HidePanelHandler() {
    missionPanel->HideCells();
}

void MissionManager::PlayerHaveHalfPathHandler(Interfaces::ICharacter* rider) {
    // _currentCharacter changes on arrival, so for a rider still on the way in it names the one
    // before, or null on the first ride.
    if (rider != _currentCharacter) PrepareFruits();
}

void MissionManager::PrepareFruits() {
    _fruits->Refresh();
    _correctFruits = {};
    for (int place = 0; place < AmountOfCorrectFruits; ++place) {
        Ref<FruitController> accepted;
        for (int draw = 0; draw < mostDraws && !accepted; ++draw) {
            const Ref<FruitController> fruit = _fruits->GetFruit(_fruits->GetRandomFruitType());
            // A type already chosen is rejected and the place is drawn again: draws of A, A, B, C
            // fill the three places with A, B, C. The null check lets a failed draw pass on to the
            // next try.
            const bool taken = std::ranges::any_of(_correctFruits, [&](const Ref<FruitController>& f) {
                return fruit && f->FruitType() == fruit->FruitType();
            });
            if (fruit && !taken) accepted = fruit;
        }
        if (!accepted) throw std::invalid_argument("Fruit is null!");
        _correctFruits.push_back(accepted);
    }
    for (const Ref<FruitController>& fruit : _correctFruits) {
        fruit->IsActive = true;
        // A copy given back by a strip stays where it was; a mission's keys are never seen or tapped.
        fruit->node().SetActive(false);
    }
    AudioController::PlaySound("menu");
    missionPanel->Prepare(_correctFruits);
}

void MissionManager::PlayerOnSceneHandler(Interfaces::ICharacter* rider) {
    _currentCharacter = rider;
    CollectingFruits(true);
}

void MissionManager::FruitCollectedHandler(const Ref<FruitController>& fruit) {
    // An inactive key no longer matches, so a second fruit of a type already delivered counts as
    // unwanted, like a type that was never asked for.
    const auto wanted = std::ranges::find_if(_correctFruits, [&](const Ref<FruitController>& f) {
        return f->IsActive && f->FruitType() == fruit->FruitType();
    });
    if (wanted != _correctFruits.end()) {
        AudioController::PlaySound("galo4ka");
        missionPanel->MarkAsComplete(fruit);
        (*wanted)->IsActive = false;
    } else {
        EatBadFruit(fruit);
    }
    if (std::ranges::none_of(_correctFruits, [](const Ref<FruitController>& f) { return f->IsActive; }))
        OnCallNextPlayer();
}

void MissionManager::OnCallNextPlayer() {
    AudioController::PlaySound("menu out");
    missionPanel->HideCells();
    CollectingFruits(false);
    CallNextPlayer();
}

}

}
