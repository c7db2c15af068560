#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace UI {

/// Moves its node's horizontal list on by one item at intervals. It needs two items at least.
class AutoScroll final : public Engine::Component {
public:
    /// Gets the item that it sets off to.
    Engine::SceneEvent<int> onScroll;
    /// Real seconds between two moves.
    float interval = 0;
    float animationDuration = 1;
    /// Appends a copy of the first item; with `showMultiple`, of every item.
    bool oneWay = false;
    bool showMultiple = false;
    bool resetOnEnable = true;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine Advance();

    Ref<Engine::ScrollView> scrollRect;
    int currentItem = 0;
    /// Without the copies.
    int itemAmount = 0;
};

/// Makes its node tremble round the place where it started.
class Shake final : public Engine::Component {
public:
    float shakeAmount = 1;

    void Describe(Engine::Fields& field) override { field("shakeAmount", shakeAmount); }

private:
    void OnStart() override { startingPosition = node().localPosition(); }
    void OnUpdate() override;
    void OnDisable() override;

    std::optional<Vec2> startingPosition;
};

/// Spins its node about the vertical axis, like a coin.
class Rotate final : public Engine::Component {
private:
    void OnStart() override { angle = node().rotation(); }
    void OnUpdate() override;

    Vec3 angle{0};
};

}
