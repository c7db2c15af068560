#pragma once

#include "engine/prelude.h"
#include "toolkit/timers_hints/analog_timer.h"

class UIPanel;

namespace Orbek::MiniGame2 {

class MissionPanel;

/// A search against the clock: all found earns every star, a time-out one.
class GameManager final : public Engine::Component {
public:
    static inline Engine::Event<bool> GameActive;
    /// The game has ended; the helpers stop.
    static inline Engine::Event<> DisableLogic;

    Ref<AnalogTimerShake> analogTimer;
    Ref<MissionPanel> _missionPanel;
    Ref<UIPanel> winPanel;

    void OnGameBegin();
    void OnGameActive(bool active);
    /// The time is out.
    void OnGameEnd();
    void MissionCompleteHandler();
    bool IsEnded() const { return _ended; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;

    /// The first end is final.
    bool _ended = false;
};

}
