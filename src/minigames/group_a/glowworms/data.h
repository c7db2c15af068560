#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "toolkit/characters/character_animations.h"
#include "toolkit/common/fruits_types.h"

namespace Project::Scripts::MiniGame6::Controllers {
class BushController;
class LightingProgressBar;
}

namespace Project::Scripts::MiniGame6::Data {

/// One fruit copy; a bush shows it, and the target's copy jumps into the cart.
class Fruit final : public Engine::Component {
public:
    Orbek::FruitsTypes fruitType = Orbek::FruitsTypes::None;

    const Ref<Engine::SpriteRenderer>& FruitRenderer() const { return _renderer; }
    void SetVisible(bool visible) { node().SetActive(visible); }

    void Describe(Engine::Fields& field) override { field("fruitType", fruitType); }

private:
    void OnCreate() override { _renderer = node().Get<Engine::SpriteRenderer>(); }

    Ref<Engine::SpriteRenderer> _renderer;
};

/// A clearing with a few dark bushes, one of which hides the target.
class MicroScene final : public Engine::Component {
public:
    const std::vector<Ref<Controllers::BushController>>& Bushes() const { return bushControllers; }
    const Ref<Node>& CharacterTargetPosition() const { return characterTargetPosition; }
    void SetCorrectFruit(const Ref<Fruit>& fruit) { _correctFruit = fruit; }
    void SetProgressBar(const Ref<Controllers::LightingProgressBar>& bar) { _lightingProgress = bar; }
    std::vector<Ref<Fruit>>& GetCurrentFruits() { return _currentFruits; }
    void SetVisible(bool visible) { node().SetActive(visible); }

    /// Darkens every bush and gives each a fruit not in `excludeFruits`, which grows by them; one bush gets the target.
    void ResetMicroScene(const std::vector<Ref<Fruit>>& fruits, std::vector<Ref<Fruit>>& excludeFruits);
    /// Up to 50 draws for one that is not excluded; then the first of `fruits`.
    static Ref<Fruit> GetRandomFruit(const std::vector<Ref<Fruit>>& fruits,
                                     const std::vector<Ref<Fruit>>& excludeFruits);

    void Describe(Engine::Fields& field) override;

private:
    std::vector<Ref<Controllers::BushController>> bushControllers;
    Ref<Node> characterTargetPosition;
    Ref<Fruit> _correctFruit;
    std::vector<Ref<Fruit>> _currentFruits;
    Ref<Controllers::LightingProgressBar> _lightingProgress;
};

/// Pimlo's names when he has the cart before him.
class PimloAnimations6 final : public Orbek::Characters::ICharacterAnimations {
public:
    std::string Idle() const override { return "IdleWithCart"; }
    std::string IdleSit() const override { return {}; }
    std::string Walk() const override { return "WalkWithCart"; }
    std::string Run() const override { return {}; }
    std::string Talk() const override { return {}; }
    std::string TalkSit() const override { return {}; }
    std::string Say() const override { return {}; }
    std::string Happy() const override { return {}; }
    std::string Take() const override { return {}; }
};

}
