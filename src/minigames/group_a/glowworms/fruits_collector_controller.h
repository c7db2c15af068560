#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace Project::Scripts::MiniGame6::Controllers {

class BushController;

/// The cart: found fruits jump into its slots, and the count beside the target's picture grows.
class FruitsCollectorController final : public Engine::Component {
public:
    static constexpr float FruitMoveDuration = 1.0f;
    static constexpr int FruitCountPulses = 2;
    static constexpr float ScaleEffectDuration = 0.26f;
    static constexpr float EffectTime = 6.0f;

    static inline Engine::Event<> FruitCollected;

    void FruitOpenHandler(const Ref<BushController>& bush);
    void MoveFruitToTrash(const Ref<BushController>& bush);
    void CountTextScaleEffect(bool doubleTime);
    void OnFruitCollected();

    int FruitsCollected() const { return _fruitsCollected; }
    const std::vector<Ref<Engine::SpriteRenderer>>& Slots() const { return fruitsInBasketRenderers; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep() override;

    Ref<Engine::Text> countText;
    Ref<Engine::ParticleSystem> countTextParticle;
    std::vector<Ref<Engine::SpriteRenderer>> fruitsInBasketRenderers;

    float _effectTimer = EffectTime;
    int _fruitsCollected = 0;
    int _posIndex = 0;
    Tween _tempEffectTween;
    /// A jump is a routine, which the end of the game does not stop; one that lands afterwards must change nothing.
    bool _gameEnded = false;
};

}
