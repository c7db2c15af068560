#pragma once

#include "minigames/group_a/hidden_fruits/fruits.h"
#include "toolkit/characters/family_character_model.h"

#include <map>

namespace Orbek::MiniGame2 {

class Environment;
class EnvironmentsManager;

}

namespace Orbek::MiniGame2::Characters {

class BaltorAnimations final : public Orbek::Characters::ICharacterAnimations {
public:
    std::string Idle() const override { return "Idle"; }
    std::string Throw() const { return "Throw"; }
};

class WennaAnimations final : public Orbek::Characters::ICharacterAnimations {
public:
    std::string Idle() const override { return "FlyingWithBasket"; }
};

/// The mole in the well: he rises when the well is tapped, throws a fruit beside it and sinks back.
class BaltorModel final : public Orbek::Characters::FamilyCharacterModel {
public:
    static constexpr float MoveDuration = 1.0f;
    /// Curves a second: a throw lasts a third of a second.
    static constexpr float FruitFallSpeed = 3.0f;

    Ref<Environment> environment;
    Ref<Node> upPosition;
    Ref<Node> downPosition;
    Ref<Node> leftFruitPoint;
    Ref<Node> rightFruitPoint;
    Ref<Node> inWellPoint;

    void GetUp(Action callback);
    void Throw(Action callback);
    void GoDown();
    void ThrowThing();
    void DisableLogicHandler();
    bool IsHidden() const { return _hidden; }

    void Describe(Engine::Fields& field) override;

protected:
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return _animations; }
    void AnimationStateEventHandler(Engine::TrackEntry& entry, const std::string& event) override;

private:
    /// A thrown fruit that lies beside the well, and what takes it back unless it is claimed first.
    struct Lying {
        Tween fallBack;
        Action claimed;
    };

    void OnEnable() override;
    void Landed(const Ref<FruitController>& fruit, const Ref<BazierCurveQuadraticController>& mover);
    void FallBack(const Ref<FruitController>& fruit);
    void Forget(const Ref<FruitController>& fruit);

    BaltorAnimations _animations;
    bool _hidden = true;
    std::map<Ref<FruitController>, Lying> _lying;
};

/// The bluebird who flies over with a basket, and drops a wanted fruit when tapped in flight.
class WennaModel final : public Orbek::Characters::FamilyCharacterModel, public Engine::PressHandler {
public:
    Ref<EnvironmentsManager> environmentsManager;
    Ref<BazierCurvesPool> bazierCurvesPool;
    Ref<ParticlesPool> explosionParticlesPool;
    Ref<FruitsPool> fruitsPool;
    /// Curves a second: a flight lasts 1 / flyingSpeed seconds.
    float flyingSpeed = 5;
    Ref<Node> defaultPoint;
    Ref<Node> endPoint;
    Ref<Node> upPoint;
    Ref<Node> inBasketPoint;
    Ref<Node> fruitDownPoint;

    void FlyEveryTime();
    void FlyAlongScene();
    void EndFlying();
    void DropThingAndGoAway();
    void GoAway();
    void DisableLogicHandler();
    /// Between the start and the end of a flight.
    bool IsFlying() const { return bool(_curveController); }
    bool ThingDropped() const { return _thingDropped; }

    void Describe(Engine::Fields& field) override;

protected:
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return _animations; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPressed(const Engine::Touch&) override;

    WennaAnimations _animations;
    Ref<BazierCurveQuadraticController> _curveController;
    Vec3 _endPointPosition{0};
    bool _thingDropped = false;
};

}

namespace Orbek::MiniGame2 {

/// The well that Baltor lives in. A tap calls him up, unless he is already out.
class WellController final : public Engine::Component, public Engine::PressHandler {
public:
    Ref<Characters::BaltorModel> baltorModel;

    void GetUpNThrow();

    void Describe(Engine::Fields& field) override { field("baltorModel", baltorModel); }

private:
    void OnPressed(const Engine::Touch&) override;
};

}
