#pragma once

#include "engine/physics/collider.h"
#include "minigames/group_b/walking_berries/objects.h"
#include "toolkit/characters/named_animations.h"

namespace Pelkor::MiniGame2 {

class PersonageController;

enum class AnimationNames { Idle, Walk, Eat, CastOut };

/// Which of the walker's animations stands for a name, and whether it loops.
using AnimationsList = Orbek::Characters::NamedAnimation<AnimationNames>;

/// The walker's figure: plays his animations by name, and hands him its events.
class PersonageAnimation final : public Orbek::Characters::NamedAnimations<AnimationNames, PersonageController> {
public:
    std::string eventThrow = "ThrowAwayFood";

    PersonageAnimation() : NamedAnimations(Engine::LogLevel::Warning) {}

    void Describe(Engine::Fields& field) override;

private:
    void OnCompleteAnimation(Engine::TrackEntry& entry) override;
    void HandleEvent(Engine::TrackEntry& entry, const std::string& event) override;
};

/// The walker, who goes right for ever and eats what he is handed, or throws it away behind him.
class PersonageController final : public Engine::Component, public Engine::TriggerHandler {
public:
    /// He has come to a "StopPoint".
    static inline Engine::Event<> OnReSpawnBg;
    /// Asks each wish whether it wants the object; each answers once.
    static inline Engine::Event<const ShortInfoObject&, const Engine::Delegate<bool>&> OnCheckObject;

    Ref<PersonageAnimation> animator;
    /// World units a second.
    float speed = 1;
    bool isMoved = false;
    /// What is in his hand.
    Ref<ObjectController> berry;
    /// Answers still to come.
    int countCheckObjects = 0;
    bool isEating = false;

    void Move();
    /// Unused by the game.
    void StopMove(const ShortInfoObject& info);
    void CheckObj(const ShortInfoObject& info);
    void CheckEating(bool yes);
    void Eat();
    void CastOut();
    void SetBerry(const Ref<ObjectController>& object);
    void EatBerry();
    void ThrowBerry();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { animator = node().GetInChildren<PersonageAnimation>(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// What he holds reports to him too, so one crossing of a stop point could send round the stretch that he
    /// stands on; the same point where it stood then is that crossing.
    Ref<Node> lastStopPoint;
    float lastStopPointX = 0;
};

}
