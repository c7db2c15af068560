#pragma once

#include "minigames/group_a/ship_workshop/ship_builder.h"
#include "toolkit/common/ready_gate.h"
#include "toolkit/timers_hints/analog_timer.h"

class UIPanel;

namespace Orbek::MiniGame13 {

/// Draws the ships to build, one after another, and says when enough have sailed.
class MiniGame13MissionManager final : public Engine::Component, public ITrigger {
public:
    static inline Engine::Event<const ShipTemplate&> MissionSelected;
    static inline Engine::Event<> MissionComplete;

    void InitiateMission();
    /// Draws again, up to `t` draws in all, while the ship repeats a finished one.
    ShipTemplate GetRandomShip(int t);
    static Flag GetRanfomFlag(ItemSize size);

    int NumberOfShipsToFinish() const { return _numberOfShipsToFinish; }
    const std::vector<ShipTemplate>& BuiltShips() const { return _builtedShips; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShipIsBuiltHandler();
    void TestDriveFinishedHandler();

    Ref<ShipBuilder> _shipBuilder;
    ShipTemplate _targetShip;
    std::vector<ShipTemplate> _builtedShips;
    int _numberOfShipsToFinish = 3;
};

/// Runs the dial, starts the first mission when everything is ready, and ends the game.
class MiniGame13Manager final : public Engine::Component, public ITrigger {
public:
    static inline Engine::Event<bool> GameActive;
    static inline Engine::Event<> OnFingerStop;
    static inline Engine::Event<> HideCloudPrompt;
    static inline Engine::Event<> HidePanel;

    static constexpr float PanelDelay = 1;

    bool IsOver() const { return _over; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void GameReadyHandler();
    void MissionCompleteHandler();
    void TimeOutHandler();
    void EndGame();

    Ref<UIPanel> _winPanel;
    Ref<AnalogTimer> _analogTimer;
    Ref<MiniGame13MissionManager> _missionManager;
    bool _over = false;
};

}
