#pragma once

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/big_and_small/types.h"
#include "toolkit/characters/named_animations.h"

namespace Pelkor::MiniGame4 {

class PersonageController;

/// A guest's animations by their names in the game.
class PersonageAnimation final : public Orbek::Characters::NamedAnimations<AnimationNames, PersonageController> {};

/// A guest who walks in, waits for the thing of his size, and walks back out with it.
class PersonageController final : public Engine::Component {
public:
    /// He has been given his thing.
    static inline Engine::Event<> OnFinded;
    /// He has come to his place.
    static inline Engine::Event<> OnMovedOnScene;
    /// He has set off back.
    static inline Engine::Event<> OnMovedOutScene;
    /// He has left.
    static inline Engine::Event<> OnRespawn;

    using Receive = Engine::Delegate<const Ref<Node>&, const Ref<Engine::Renderer>&>;

    Personages personage{};
    Sizes size{};
    /// What he is given goes under this.
    Ref<Node> handPoint;
    /// The part of his figure drawn in front of what he holds.
    Ref<Engine::Renderer> handRender;
    Ref<PersonageAnimation> animator;
    /// Where he came from.
    Vec3 spawnPosition{0};
    /// What a thing is dropped on; on only while he waits.
    Ref<Engine::Collider> collider2D;

    /// Walks from `spawn` to `target`.
    void Move(Vec3 spawn, Vec3 target);
    /// Turns and walks back to where he came from.
    void MoveOutScene();
    /// Answers the hand point when it is the thing asked for and of his size, else none; the hand's renderer always.
    void CheckThing(Sizes thingSize, NamesThing name, const Receive& callback = {});
    void Footsteps(bool on) const;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Looks the way he is about to walk, whatever way he looked before.
    void Face(float targetX);
    /// Sets off, with his steps heard, or stops and stands.
    void Walking(bool on, float groundSpeed = 0);
};

}
