#pragma once

#include "minigames/group_a/hidden_fruits/fruits.h"

namespace Orbek::MiniGame2 {

class Environment;

/// A place where fruit hides: it opens when tapped, and is refilled while it is closed.
class IHideway {
public:
    virtual ~IHideway() = default;

    /// The callback is not used.
    virtual void TryToOpen(Action callback) = 0;
    virtual void Vibrate() = 0;
    virtual void ChangeContent(FruitsTypes newType, FruitsPool& fruitsPool) = 0;
};

/// One fruit's spot: where it hides, and where it lies once dropped.
class HidewayPoint final : public Engine::Component {
public:
    static constexpr float DropDuration = 0.4f;
    static constexpr float HideDelay = 2.0f;

    Ref<Node> hidePoint;
    Ref<Node> downPoint;

    void SetFruit(const Ref<FruitController>& newFruit);
    void RemoveFruit();
    void DropFruit();
    void HideFruit();
    const Ref<FruitController>& GetCurrentFruit() const { return fruit; }
    bool IsFruitHidden() const { return _isFruitHidden; }

    void Describe(Engine::Fields& field) override;

private:
    void FruitBeforeCollectedHandler();
    void Landed();

    Ref<FruitController> fruit;
    Tween _hideTween;
    bool _isFruitHidden = false;
};

/// A bush, leaf or stone. Its collider is its state: enabled, it is closed and can be tapped.
class Hideway : public Engine::Component, public Engine::PressHandler, public IHideway {
public:
    std::vector<Ref<HidewayPoint>> hidewayPoints;

    FruitsTypes SavingType() const { return _savingType; }

    void TryToOpen(Action callback = {}) override;
    void Vibrate() override {}
    void ChangeContent(FruitsTypes newType, FruitsPool& fruitsPool) override;
    void Lock(bool value);
    bool IsClose() const;
    void DisableGameHandler();

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPressed(const Engine::Touch&) override;
    void Reclose();

    Ref<Engine::Collider> _collider;
    Tween _openTween;
    FruitsTypes _savingType = FruitsTypes::None;
};

class HidewayBush final : public Hideway {
public:
    void Vibrate() override;
};

class HidewayLeaf final : public Hideway {
public:
    void Vibrate() override;
};

class HidewayStone final : public Hideway {
public:
    void Vibrate() override;
};

/// Fills a landscape's hideways from the mission, and keeps refilling the closed ones.
class HidewaysManager final : public Engine::Component {
public:
    static constexpr int AmountOfCorrectFruitsOnScene = 5;

    Ref<Environment> environment;
    std::vector<Ref<Hideway>> hideways;

    void PrepareHideways(std::vector<FruitsTypes> typesToCollect);
    void UpdateHideways();
    void UpdateOneHideway();
    /// For a refill or a throw: a wanted kind while few hideways hold one, else any.
    FruitsTypes GetRandomFruitType() const;
    FruitsTypes GetLeftFruitType() const;
    void LockHideways(bool value);
    const std::vector<Ref<Hideway>>& GetHideways() const { return hideways; }
    const std::vector<FruitsTypes>& FillPlan() const { return _fruitsTypes; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    std::vector<FruitsTypes> _fruitsTypes;
};

}
