#pragma once

#include "audio/playing_sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/group_a/labyrinth/names.h"

/// A strawberry on its way down. It ends in the basket or on the ground.
class BerryScript final : public Engine::Component, public Engine::TriggerHandler, public Engine::CollisionHandler {
public:
    static inline Engine::Event<NamesAnimations, bool> OnSetAnimation;
    /// The line with which Pimlo praises a catch; empty where it is not played.
    static inline Engine::Event<const Zelk::Audio::PlayingSound&> OnPraise;

    Ref<Engine::Collider> collisionCollider;
    Ref<Engine::RigidBody> rigidbody2D;

    /// Caught or dropped: it is leaving.
    bool isDone() const { return done; }

private:
    void OnCreate() override;
    void OnCollisionEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    void Caught();
    void Dropped();

    static constexpr std::array _voices{"pim-2", "pim-3", "pim-5", "pim-10", "pim-17", "pim-19", "pim-20"};
    /// A berry can touch the basket and the ground in one step, and is destroyed only at the end of the frame.
    bool done = false;
};
