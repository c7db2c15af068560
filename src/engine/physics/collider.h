#pragma once

#include "engine/physics/convex.h"
#include "engine/scene/node.h"

namespace Engine {

class RigidBody;

struct PhysicsMaterial {
    float friction = 0.4f;
    /// The part of its speed that a bounce gives back. Of two that meet, the bouncier decides.
    float bounciness = 0;

    void Describe(Fields& field);
    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape that can be touched, overlapped and bumped into. It follows its node's pose and scale, and its fields may
/// be changed at any time.
class Collider : public Component {
public:
    /// A trigger only reports overlaps; any other collider is solid to dynamic bodies.
    bool isTrigger = false;
    /// Off for a zone or a wall that fingers should go through.
    bool touchable = true;
    Vec2 offset{0};
    PhysicsMaterial material;

    /// The nearest enabled body on its node or above it.
    Ref<RigidBody> body() const;
    /// Enabled, not scaled to nothing, and not part of a body that is out of the simulation.
    bool isInPlay() const;

    /// Its shape in the world, and the upright rectangle round that.
    std::vector<Convex> pieces() const;
    Rect bounds() const;
    bool Contains(Vec2 worldPoint) const;

    void Describe(Fields& field) override;

protected:
    /// In the node's space, before `offset`.
    virtual std::vector<Convex> localPieces() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// For a component that wants to know what overlaps the colliders of its node, or of the body on its node.
/// Of two colliders, one at least must be a trigger, and one at least must belong to a `RigidBody`.
/// Anything may be changed, disabled or destroyed from inside these.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every fixed step of the overlap, the first included, asleep or not.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// When they part; and at once when either is disabled.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// The same for two solid colliders that meet, one at least on a dynamic body.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;

    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
};

}
