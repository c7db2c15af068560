/*
 * Gives a ride one interface for driving its characters and a shared base on which Tavik, Pimlo
 * and Wenna are built. The base declares entering, leaving, sounds and eating, and asks the
 * concrete class for what differs through traits() and EatAnimation(). Further differences go
 * through virtual hooks with defaults: Wenna replaces the arrival, leaving and entry hooks, Tavik
 * the position prediction. Each concrete class owns its animation names and lends them to the base
 * by reference.
 */
#pragma once

#include "minigames/group_a/fruit_ride/data.h"
#include "toolkit/characters/family_character_model.h"
#include "toolkit/curves/bazier_movers.h"

namespace Project::Scripts::MiniGame10::Controllers {
class FruitsCollectorController;
}

namespace Project::Scripts::MiniGame10::Interfaces {

/// What the ride asks of a rider.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    virtual void Idle() = 0;
    virtual void ComeOn(Action callback, Action callbackHalf) = 0;
    virtual void RunAway() = 0;
    virtual Engine::AnimationState::Entry Eat(const Ref<Node>& fruit) = 0;
    virtual Data::CharacterName GetCharacterName() const = 0;
    virtual Vec3 PredictPosition(Vec3 targetPosition, float speed) const = 0;
    virtual void FruitReceived(const Orbek::Curve4& fruitCurve) = 0;
};

}

namespace Project::Scripts::MiniGame10::Characters {

/// What the three riders share: the paths in and out, the looping sounds, the voices and eating.
class RiderModel : public Orbek::Characters::FamilyCharacterModel, public Interfaces::ICharacter {
public:
    // Both bases declare Idle, and an implementation in one does not fill the pure virtual of the
    // other. This override satisfies the interface by forwarding, and the qualified name keeps it
    // from calling itself.
    void Idle() override { FamilyCharacterModel::Idle(); }
    void ComeOn(Action callback, Action callbackHalf) override;
    void RunAway() override;
    Engine::AnimationState::Entry Eat(const Ref<Node>& fruit) override;
    Vec3 PredictPosition(Vec3 targetPosition, float speed) const override;
    // Ignoring the fruit's curve is the default; Wenna overrides this to react to it.
    void FruitReceived(const Orbek::Curve4&) override {}

    const Ref<Controllers::FruitsCollectorController>& FruitsCollector() const { return fruitsCollector; }
    const Ref<Orbek::BazierCurveCubicController>& ComeOnController() const { return comeOnController; }
    const Ref<Orbek::BazierCurveCubicController>& GoAwayController() const { return goAwayController; }
    bool IsEntering() const { return _entering; }

    void Describe(Engine::Fields& field) override;

protected:
    // The strings are plain pointers that own nothing, so they must outlive the struct, as string
    // literals do. A voice left out stays null.
    struct Traits {
        std::vector<const char*> loops;
        const char* entryVoice = nullptr;
        Clock entryVoiceClock = Clock::Game;
        const char* leavingVoice = nullptr;
        bool rightHand = true;
        bool idleOnStart = false;
        /// On foot, with a walk made for the ride's pace.
        bool walks = false;
    };
    // Handed out by reference, so an override must return an object that outlives the call, not a
    // local one.
    virtual const Traits& traits() const = 0;
    virtual std::string EatAnimation() const = 0;
    /// The end of the entry path; Wenna settles first.
    virtual void Arrived(Action callback);
    // By default leaving starts the way out at once. An override that does something first must
    // still get to MoveAway itself.
    virtual void Leave() { MoveAway(); }
    virtual void BeginEntry() {}
    /// An entry cut short by leaving; its arrival never comes.
    virtual void CancelArrival() {}
    void MoveAway();
    void SetCollecting(bool value);
    void StopLoops();

    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<Controllers::FruitsCollectorController> fruitsCollector;
    Ref<Orbek::BazierCurveCubicController> comeOnController;
    Ref<Orbek::BazierCurveCubicController> goAwayController;

private:
    void CancelEntry();

    bool _entering = false;
    Vec3 _lastPosition{0};
    Tween _halfPath;
    Tween _entryVoice;
};

class TavikModel final : public RiderModel {
public:
    float jumpHeight = 1;

    Data::CharacterName GetCharacterName() const override { return Data::CharacterName::Tavik; }
    // Replaces the shared prediction, because Tavik's height also changes with his hop.
    Vec3 PredictPosition(Vec3 targetPosition, float speed) const override;
    /// The hop's height offset at a phase of its cycle.
    static float HopOffset(float phase, float jumpHeight);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override {
        FamilyCharacterModel::OnCreate();
        animationsNames = std::make_unique<Data::TavikAnimations>();
    }
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return *animationsNames; }
    const Traits& traits() const override;
    std::string EatAnimation() const override { return animationsNames->Eat(); }

private:
    // Filled here as well as in OnCreate, so BaseAnimationsNames has an object to dereference even
    // while the base's OnCreate is still running. OnCreate then replaces it, so a reference taken
    // before that must not be kept.
    std::unique_ptr<Data::TavikAnimations> animationsNames = std::make_unique<Data::TavikAnimations>();
};

class PimloModel final : public RiderModel {
public:
    Data::CharacterName GetCharacterName() const override { return Data::CharacterName::Pimlo; }

protected:
    void OnCreate() override {
        FamilyCharacterModel::OnCreate();
        animationsNames = std::make_unique<Data::PimloAnimations>();
    }
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return *animationsNames; }
    const Traits& traits() const override;
    std::string EatAnimation() const override { return animationsNames->Eat(); }

private:
    std::unique_ptr<Data::PimloAnimations> animationsNames = std::make_unique<Data::PimloAnimations>();
};

class WennaModel final : public RiderModel {
public:
    static constexpr float LastCurveFrame = 0.98f;

    float dampingDuration = 0.5f;
    float dampingPower = 0.3f;

    Data::CharacterName GetCharacterName() const override { return Data::CharacterName::Wenna; }
    void FruitReceived(const Orbek::Curve4& fruitCurve) override;
    void Damping(Vec3 direction, float power, float duration);
    bool DampingLocked() const { return _dampingLocked; }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override {
        FamilyCharacterModel::OnCreate();
        animationsNames = std::make_unique<Data::WennaAnimations>();
    }
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return *animationsNames; }
    const Traits& traits() const override;
    std::string EatAnimation() const override { return animationsNames->Eat(); }
    void Arrived(Action callback) override;
    void Leave() override;
    // Locks damping from the first moment of the entry; DampingLocked reports the state to
    // callers.
    void BeginEntry() override { _dampingLocked = true; }
    // The settling tween belongs to Wenna alone, so the shared class cannot stop it and needs this
    // hook to do so.
    void CancelArrival() override { _settle.Kill(); }

private:
    std::unique_ptr<Data::WennaAnimations> animationsNames = std::make_unique<Data::WennaAnimations>();
    Tween _dampingTween;
    Tween _settle;
    bool _dampingLocked = false;
};

}
