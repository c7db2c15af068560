#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// A game's way of helping a child who is stuck.
class IHelperItem {
public:
    virtual ~IHelperItem() = default;

    /// For the game to raise: a task is waiting, the wait is to start over, no task is waiting any more.
    Engine::Event<> ActiveHelper;
    Engine::Event<> RestoreHelper;
    Engine::Event<> InactiveHelper;

    virtual void ShowTip() = 0;
    virtual void OnRestoreHelper() = 0;
    virtual void StopTip() = 0;
    /// Makes the move for the child.
    virtual void DoInsteadPlayer() = 0;
};

/// Counts the game time for which the child has done nothing, and asks the game for tips and at last for the move.
class HelperItem final : public Engine::Component {
public:
    static inline Engine::Event<> TimeOut;
    static inline Engine::Event<> ShowTip;
    Engine::Event<> DoInsteadPlayer;
    Engine::Event<bool> ActiveChanged;

    bool isActive = false;
    /// With this, tips and moves go round for ever. Without it there are no tips: one move, and then it switches off.
    bool infinityTips = false;
    int showTipsCount = 3;
    float delayBetweenTips = 3;
    bool doInsteadPlayer = true;
    /// An `IHelperItem`.
    Ref<Component> helperItem;
    bool usePlayerActivity = false;

    /// Starts the wait over, and stops a tip that is showing.
    void RestoreTimer();
    void SetHelperActive(bool active);
    float GetDelay() const;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedStep() override;
    void OnDisable() override { EndTip(); }

    void Help();
    void BeginTip();
    void EndTip();
    void MakeMove();

    Ref<IHelperItem> _iHelperItem;
    bool _isTip = false;
    float _tipTimer = 0;
    /// Counts down to the next move.
    int _shownTips = 0;
};

}
