#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"

/// Draws its sprite in front of those that stand higher up.
class SortingEnemy final : public Engine::Component {
public:
    /// Sorted only once.
    bool IsStatic = false;
    /// From the node up to where it touches the ground.
    float AnchorOffset = 0;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void Sort();

    Ref<Engine::SpriteRenderer> sRender;
};

/// Drifts to the left, the faster the larger it is, and comes back in from the right.
class Cloud final : public Engine::Component {
private:
    void OnStart() override;
    void OnFixedStep() override;

    float boundl = 0;
    float boundr = 0;
};

/// Swings for ever between where it starts and `RightPoint`.
class MoveCamera final : public Engine::Component {
public:
    Ref<Node> LeftPoint;
    Ref<Node> RightPoint;
    /// Seconds one way.
    int time = 0;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
};

/// Marks a node as a ball.
class BaseBall final : public Engine::Component {};
