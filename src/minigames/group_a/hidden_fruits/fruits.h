#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/press_handler.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "toolkit/common/fruits_types.h"
#include "toolkit/common/particles_pool.h"
#include "toolkit/curves/bazier_movers.h"

#include <deque>
#include <map>

namespace Orbek::MiniGame2 {

class MissionPanel;

/// Anything that stands for one kind of fruit: a fruit on the ground, or a cell of the panel.
class IFruit {
public:
    virtual ~IFruit() = default;

    virtual FruitsTypes GetFruitType() const = 0;
    virtual Ref<Engine::SpriteRenderer> GetSpriteRenderer() const = 0;
};

/// One fruit. It can be tapped only while it lies out of its hiding place.
class FruitController final : public Engine::Component, public Engine::PressHandler, public IFruit {
public:
    static inline Engine::Event<Ref<FruitController>> FruitClicked;
    /// Its spot lets go of it, for it is on its way to the panel.
    Engine::Event<> FruitBeforeCollected;

    Ref<Engine::SpriteRenderer> fruitSpriteRenderer;
    FruitsTypes fruitType = FruitsTypes::None;
    /// Moving or claimed: nobody else may take it.
    bool locked = false;

    bool Clickable() const { return _clickable; }
    void SetClickable(bool value);
    /// It has reached its cell.
    void Collected();
    void OnFruitBeforeCollected() { FruitBeforeCollected(); }

    FruitsTypes GetFruitType() const override { return fruitType; }
    Ref<Engine::SpriteRenderer> GetSpriteRenderer() const override { return fruitSpriteRenderer; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnPressed(const Engine::Touch&) override;

    bool _clickable = false;
    Ref<Engine::Collider> _collider;
};

/// Idle copies of each kind of fruit, two of each made at the start.
class FruitsPool final : public Engine::Component {
public:
    Ref<Node> fruitsParent;
    /// Each kind at most once.
    std::vector<Ref<Node>> fruitsTemplates;

    /// None for a kind that has no template.
    Ref<FruitController> GetFromPool(FruitsTypes kind);
    void ReturnToPool(const Ref<FruitController>& fruit);
    /// In the order of the templates.
    std::vector<FruitsTypes> GetFruitsTypes() const;
    Ref<FruitController> InstantiateFruit(FruitsTypes kind);
    Ref<FruitController> InstantiateFruit(const Ref<Node>& fruitTemplate);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    Ref<Node> TemplateOf(FruitsTypes kind) const;

    std::vector<std::pair<FruitsTypes, std::deque<Ref<FruitController>>>> _queuesDictionary;
};

/// Sends a tapped fruit of a wanted kind along a curve to its cell.
class FruitsCollector final : public Engine::Component {
public:
    Ref<MissionPanel> missionPanel;
    Ref<ParticlesPool> pathParticlesPool;
    Ref<FruitsPool> fruitsPool;
    Ref<BazierCurvesPool> bazierCurvesPool;

    void FruitClickedHandler(Ref<FruitController> fruit);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void Arrive(const Ref<FruitController>& fruit, const Ref<BazierCurveQuadraticController>& mover,
                const Ref<Engine::ParticleSystem>& trail);

    /// Once the game has ended nothing more reaches the panel.
    bool _closed = false;
};

}
