/*
 * Declares the ride's managers and the mission panel, which are joined mostly by static events and
 * less by references. The public handlers match the signatures of the events they are subscribed
 * to in OnEnable. Riders travel through the events as bare ICharacter pointers, backed by the Refs
 * in PlayersManager.
 */
#pragma once

#include "minigames/group_a/fruit_ride/data.h"
#include "minigames/group_a/fruit_ride/fruits.h"
#include "toolkit/clouds_roulettes/sliding_panels.h"
#include "toolkit/timers_hints/analog_timer.h"

#include <deque>

class UIPanel;

namespace Project::Scripts::MiniGame10::Interfaces {
class ICharacter;
}
namespace Project::Scripts::MiniGame10::Characters {
class RiderModel;
}

namespace Project::Scripts::MiniGame10::Controllers {

class MissionPanel final : public Engine::Component {
public:
    void Prepare(const std::vector<Ref<FruitController>>& fruits);
    void MarkAsComplete(const Ref<FruitController>& fruit);
    void HideCells();
    Ref<Data::Cell> FindCell(const Ref<FruitController>& fruit) const;
    Routine PrepareMissionPanelCells(bool visible);

    const std::vector<Ref<Data::Cell>>& Cells() const { return cells; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    // Must hold as many cells as MissionManager::AmountOfCorrectFruits, which is three, or Prepare
    // throws.
    std::vector<Ref<Data::Cell>> cells;
    float cellShowDuration = 0.5f;
    float cellHideDuration = 0.5f;
    float betweenCellVisibleDelay = 0.2f;
    Ref<Orbek::Panels::PanelVisibleJump> _visibilityController;
};

}

namespace Project::Scripts::MiniGame10::Managers {

class MovementMachine final : public Engine::Component {
public:
    // Carries the speed on a start and 0 on a stop; it is sent on those calls and not on each
    // frame.
    static inline Engine::Event<float> MachineMove;

    void OnMachineMove(bool move);
    // Only true matters here: CollectingFruits(false) between two riders leaves the machine
    // rolling, and GameEndHandler is what stops it.
    void CollectingFruitsHandler(bool collecting) {
        if (collecting) OnMachineMove(true);
    }
    void GameEndHandler() { OnMachineMove(false); }
    bool IsMoving() const { return _move; }
    float Speed() const { return speed; }

    void Describe(Engine::Fields& field) override { field("speed", speed); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    float speed = 1;
    bool _move = false;
};

class GameManager final : public Engine::Component {
public:
    // GameBegin opens the round; at the time-out HideMissionPanel, GameEnd and CharacterRunAway
    // follow in that order.
    static inline Engine::Event<> GameBegin;
    static inline Engine::Event<> CharacterRunAway;
    static inline Engine::Event<> HideMissionPanel;
    static inline Engine::Event<> GameEnd;

    void OnGameBegin();
    void OnGameEnd();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<UIPanel> winPanel;
    Ref<Orbek::AnalogTimerShake> timer;
    Ref<MovementMachine> machine;
};

class PlayersManager final : public Engine::Component {
public:
    static inline Engine::Event<Interfaces::ICharacter*> PlayerOnScene;
    // RiderModel times this at 1.4 seconds after the rider sets off and does not measure the
    // distance. MissionManager prepares the new fruits on it.
    static inline Engine::Event<Interfaces::ICharacter*> PlayerHaveHalfPath;

    void NextPlayer();
    void GameBeginHandler() { NextPlayer(); }
    void RunAwayHandler();
    void CallNextPlayerHandler();

    Interfaces::ICharacter* CurrentCharacter() const { return _currentCharacter; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Characters::RiderModel> tavikModel;
    Ref<Characters::RiderModel> pimloModel;
    Ref<Characters::RiderModel> wennaModel;
    /// The riders, which live as long as this manager, in the same scene.
    std::deque<Interfaces::ICharacter*> _charactersQueue;
    // Null until the first NextPlayer, and still set after RunAwayHandler, which sends the rider
    // off without queueing it again.
    Interfaces::ICharacter* _currentCharacter = nullptr;
};

class MissionManager final : public Engine::Component {
public:
    static constexpr int AmountOfCorrectFruits = 3;

    static inline Engine::Event<> CallNextPlayer;
    static inline Engine::Event<bool> CollectingFruits;
    static inline Engine::Event<const Ref<FruitController>&> EatBadFruit;

    // Valid only after OnCreate has found the pool on the same node, as the Ref is dereferenced
    // unchecked.
    FruitsPool& Fruits() const { return *_fruits; }
    const std::vector<Ref<FruitController>>& CorrectFruits() const { return _correctFruits; }

    void PlayerHaveHalfPathHandler(Interfaces::ICharacter* rider);
    void PrepareFruits();
    void PlayerOnSceneHandler(Interfaces::ICharacter* rider);
    void FruitCollectedHandler(const Ref<FruitController>& fruit);
    void OnCallNextPlayer();
    void HidePanelHandler();

    void Describe(Engine::Fields& field) override { field("missionPanel", missionPanel); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Controllers::MissionPanel> missionPanel;
    Ref<FruitsPool> _fruits;
    // Hidden copies that serve as keys: the type says what is wanted, and IsActive whether it is
    // still missing.
    std::vector<Ref<FruitController>> _correctFruits;
    // The last rider that arrived, which differs from PlayersManager's current one while the next
    // is on its way in.
    Interfaces::ICharacter* _currentCharacter = nullptr;
};

}
