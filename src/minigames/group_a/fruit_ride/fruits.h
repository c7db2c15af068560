/*
 * Declares the fruits, the bushes and strips that carry them, the pools for fruits and trails, and
 * the riders' baskets. Fruits are matched by FruitsTypes and not by identity, so a tapped copy can
 * stand for a mission key of the same type. A tap goes out through FruitClicked and a catch
 * through FruitCollected, which MissionManager judges. Both events are static, so one subscription
 * hears every instance.
 */
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "toolkit/common/fruits_types.h"
#include "toolkit/curves/bazier_movers.h"

#include <deque>
#include <map>

namespace Project::Scripts::MiniGame10::Interfaces {
class ICharacter;
}
namespace Project::Scripts::MiniGame10::Managers {
// Named here without its header, because managers.h includes this file and including it back would
// make a circle.
class MissionManager;
class FruitsPool;
class ParticlesPathsPool;
}

namespace Project::Scripts::MiniGame10::Controllers {

using Orbek::FruitsTypes;

/// A fruit on a bush that flies into the basket when tapped; also the pool's templates and the mission's keys.
class FruitController final : public Engine::Component {
public:
    static inline Engine::Event<const Ref<FruitController>&> FruitClicked;

    FruitsTypes FruitType() const { return fruitType; }
    const Ref<Engine::SpriteRenderer>& FruitRenderer() const { return _renderer; }
    // On the mission's keys this means still wanted: PrepareFruits sets it and
    // FruitCollectedHandler clears it once a fruit of that type is collected. The mission is done
    // when no key has it set.
    bool IsActive = false;
    /// Set while it flies; a flying fruit takes no taps.
    bool flying = false;

    void SetVisible(bool visible);

    void Describe(Engine::Fields& field) override { field("fruitType", fruitType); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTouchDown(const Engine::Gesture& gesture);

    FruitsTypes fruitType = FruitsTypes::None;
    Ref<Engine::SpriteRenderer> _renderer;
    int _rendererSortingOrder = 0;
};

class BushController final : public Engine::Component {
public:
    const std::vector<Ref<Node>>& FruitsPoints() const { return fruitsPoints; }
    void Describe(Engine::Fields& field) override { field("fruitsPoints", fruitsPoints); }

private:
    std::vector<Ref<Node>> fruitsPoints;
};

/// One strip of bushes, moved on and filled again as the ride passes.
class MicroSceneController final : public Engine::Component {
public:
    void SetMicroSceneVisible(bool visible) { node().SetActive(visible); }
    void SetPosition(Vec3 position) { node().SetPosition(position); }
    // Takes the pool and the keys from outside, in the forms MissionManager hands out through
    // Fruits() and CorrectFruits().
    void RefreshMicroScene(Managers::FruitsPool& fruitsPool, const std::vector<Ref<FruitController>>& correctFruits);
    void HideDetails();

    const std::vector<Ref<BushController>>& Bushes() const { return bushesControllers; }
    // A reference to the live list, not a copy: take a copy before a loop that may refill the
    // strip.
    const std::vector<Ref<FruitController>>& Fruits() const { return _fruits; }
    FruitsTypes CorrectFruitType() const { return _correctFruitType; }
    const Ref<BushController>& BushForCorrectFruit() const { return _bushForCorrectFruit; }

    void Describe(Engine::Fields& field) override { field("bushesControllers", bushesControllers); }

private:
    std::vector<Ref<BushController>> bushesControllers;
    Ref<BushController> _bushForCorrectFruit;
    FruitsTypes _correctFruitType = FruitsTypes::None;
    std::vector<Ref<FruitController>> _fruits;
    Ref<Managers::FruitsPool> _fruitsPool;
};

}

namespace Project::Scripts::MiniGame10::Managers {

using Controllers::FruitController;
using Orbek::FruitsTypes;

class FruitsPool final : public Engine::Component {
public:
    static constexpr int AmountOfFruits = 6;

    // PrepareFruits calls this without a list and rejects repeated types itself.
    FruitsTypes GetRandomFruitType(const std::vector<FruitsTypes>* exceptTypes = nullptr) const;
    // Callers have to allow for null: PrepareFruits counts a null as a failed draw and tries
    // again.
    Ref<FruitController> GetFruit(FruitsTypes type);
    void ReturnFruit(const Ref<FruitController>& fruit);
    // Runs at the start of each PrepareFruits, when the old keys are still in MissionManager's
    // list and no new one is drawn.
    void Refresh();
    Ref<FruitController> FindFruitTemplate(FruitsTypes type) const;

    const std::vector<FruitsTypes>& UsedFruitsTypes() const { return _usedFruitsTypes; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    std::vector<Ref<FruitController>> fruitsTemplates;
    Ref<Node> fruitsParent;
    // Fruits are kept by type, so a request for one type needs a map lookup and no search through
    // the others.
    std::map<FruitsTypes, std::deque<Ref<FruitController>>> _pool;
    std::vector<FruitsTypes> _usedFruitsTypes;
};

class MicroScenesManager final : public Engine::Component {
public:
    void Next();
    float MicroSceneWidth() const { return microSceneWidth; }
    const Ref<Controllers::MicroSceneController>& CurrentMicroScene() const { return _currentMicroScene; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    float microSceneWidth = 20.48f;
    std::vector<Ref<Controllers::MicroSceneController>> microSceneControllers;
    Ref<MissionManager> missionManager;
    Ref<Controllers::MicroSceneController> _currentMicroScene;
    Ref<Controllers::MicroSceneController> _lastMicroScene;
    std::deque<Ref<Controllers::MicroSceneController>> _microScenesQueue;
};

/// The fruits' trails.
class ParticlesPathsPool final : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> GetParticle();
    void ReturnParticle(const Ref<Engine::ParticleSystem>& particle);
    Ref<Engine::ParticleSystem> CreateParticleSystem();

    void Describe(Engine::Fields& field) override { field("particleTemplate", particleTemplate); }

private:
    void OnCreate() override;

    Ref<Node> particleTemplate;
    std::deque<Ref<Engine::ParticleSystem>> _particlesQueue;
};

}

namespace Project::Scripts::MiniGame10::Controllers {

/// Rolls with the ride and places the next strip at each "Respawn" trigger.
class MicroSceneSwitcher final : public Engine::Component, public Engine::TriggerHandler {
public:
    static constexpr const char* TriggerTag = "Respawn";

    void Describe(Engine::Fields& field) override { field("microScenesManager", microScenesManager); }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Ref<Managers::MicroScenesManager> microScenesManager;
    Ref<Engine::Collider> _lastCollider;
};

/// A rider's basket: tapped fruits fly into its spots, and unwanted ones are eaten one by one.
class FruitsCollectorController final : public Engine::Component {
public:
    // MissionManager answers this either with a mark on the panel or with its EatBadFruit event,
    // which carries the same fruit.
    static inline Engine::Event<const Ref<FruitController>&> FruitCollected;

    bool Collecting() const { return _collecting; }
    // RiderModel turns this on when the rider has arrived and off in RunAway, so the baskets of
    // riders that are away stay closed.
    void SetCollectingActive(bool value) { _collecting = value; }

    void FruitClickedHandler(const Ref<FruitController>& fruit);
    // Fits MovementMachine::MachineMove, which sends the machine's speed when it starts and 0 when
    // it stops.
    void MachineMoveHandler(float speed) { _speed = speed; }
    void EatBadFruitHandler(const Ref<FruitController>& badFruit);
    void EatBadFruit();
    // RiderModel calls this at the end of the way out, so the fruits stay in the basket while the
    // rider is still leaving.
    void ClearBasket();
    int GetInBasketRendererIndex() const;
    void ConnectParticle(const Ref<Node>& fruit);
    void AddBazierComponent();

    const std::vector<Ref<Engine::SpriteRenderer>>& InBasketRenderers() const { return inBasketRenderers; }
    const std::map<int, Ref<FruitController>>& FruitControllers() const { return _fruitControllers; }
    bool IsEating() const { return _eatingFruit; }
    std::size_t MoversCount() const { return _movers; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Arrive(const Ref<FruitController>& fruit, int index, const Ref<Orbek::BazierCurveQuadraticController>& mover,
                const Ref<Engine::ParticleSystem>& trail, const Orbek::Curve4& curve);

    Ref<Engine::Component> characterBehaviour;
    /// The rider seen as `ICharacter`; it lives as long as this basket, in the same scene.
    Interfaces::ICharacter* _character = nullptr;
    std::vector<Ref<Engine::SpriteRenderer>> inBasketRenderers;
    // Keyed by the bare address, which keeps no renderer alive; the Refs in inBasketRenderers do
    // that, so an entry must not outlive them.
    std::map<Engine::SpriteRenderer*, Ref<Node>> _inBasketRenderersParents;
    Ref<Managers::ParticlesPathsPool> particlesPathsPool;
    std::deque<Ref<Orbek::BazierCurveQuadraticController>> _bazierQueue;
    std::size_t _movers = 0;
    bool _collecting = false;
    std::map<int, Ref<FruitController>> _fruitControllers;
    std::deque<Ref<FruitController>> _fruitsToEating;
    bool _eatingFruit = false;
    // Zero until MachineMoveHandler first runs, which fits a machine that starts at rest.
    float _speed = 0;
    Ref<Engine::ParticleSystem> _connectedTrail;
};

}
