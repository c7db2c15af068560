/*
 * Declares a bush that is lit by hovering glowworms and the mover that carries its fruit away. The
 * bush keeps its own state and tweens, and tells the rest of the game about changes through static
 * events. Other code supplies the progress bar and the fruit, and calls Reset before the bush can
 * be lit again.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "minigames/group_a/glowworms/data.h"
#include "toolkit/curves/bazier_movers.h"

namespace Project::Scripts::MiniGame6::Controllers {

class LightingProgressBar;

/// Carries a lit bush's fruit along the bush's chain of curves.
class FruitJumpingCubicController final : public Orbek::BazierCurveCubicController {
public:
    /// Moves the end of the last curve to that point first.
    void MoveByCurve(Vec3 lastCurvePosition, Action callback);
};

/// A bush that lies dark until a glowworm has hovered over it long enough.
class BushController final : public Engine::Component, public Engine::TriggerHandler {
public:
    static constexpr float LightingDuration = 1.8f;
    static constexpr float ShadowScalingDuration = 3.0f;

    // The events are static, so a listener hears every bush and must use the argument to tell
    // which one raised it. The flag is true when lighting starts and false when it breaks off or
    // completes.
    static inline Engine::Event<const Ref<BushController>&, bool> Lighting;
    // Raised only by a bush with correctFruit set, after its Lighted.
    static inline Engine::Event<const Ref<BushController>&> FruitOpen;
    static inline Engine::Event<const Ref<BushController>&> Lighted;

    /// This bush hides the target.
    bool correctFruit = false;

    void OnLighting(bool value);
    void LightingBush(bool quick);
    void DarknessBush(bool quick);
    void BushLighted();
    void Reset();
    void SetFruit(const Ref<Data::Fruit>& value, bool inactiveCurrent);
    void GameEndHandler();
    void FruitOpenHandler(const Ref<BushController>& bush);

    // The bar is optional; the bush checks for it before each use.
    void SetProgressBar(const Ref<LightingProgressBar>& bar) { _progressBar = bar; }
    bool IsLighted() const { return _isLighted; }
    bool IsLightingQuickly() const { return _lightingQuickly; }
    const Ref<Data::Fruit>& GetFruit() const { return fruit; }
    const Ref<FruitJumpingCubicController>& GetFruitJumpingController() const { return fruitJumpingCubicController; }
    const Ref<Engine::SpriteRenderer>& Renderer() const { return _renderer; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Ref<Node> progressBarPosition;
    Ref<Node> fruitPosition;
    Ref<Engine::ParticleSystem> explosionParticles;
    Ref<Engine::SpriteRenderer> shadowRenderer;
    Ref<Data::Fruit> fruit;
    Ref<FruitJumpingCubicController> fruitJumpingCubicController;

    Ref<Engine::Collider> _collider;
    Ref<Engine::SpriteRenderer> _renderer;
    bool _isLighted = false;
    // Set when another bush opens the target, and cleared by this bush's own lighting or by Reset.
    bool _lightingQuickly = false;
    Tween _lightingTween;
    Tween _scalingTween;
    Ref<LightingProgressBar> _progressBar;
};

}
