#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// Makes one moving thing of the colliders on and below its node. Its fields may be changed at any time, and its node
/// may be moved; the simulation takes both up at its next step.
class RigidBody final : public Component {
public:
    /// A dynamic body falls and is pushed. A kinematic one goes only where its node is put.
    enum class Type { Dynamic, Kinematic };

    Type type = Type::Dynamic;
    /// While this is off, the body stands still and its colliders meet nothing, not even a finger.
    bool simulated = true;
    float gravityScale = 1;
    /// How quickly it slows down by itself.
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;

    /// Of a dynamic body, in units and in degrees a second. Both are exactly zero once it has come to rest.
    Vec2 velocity{0};
    float angularVelocity = 0;

    bool isDynamic() const { return type == Type::Dynamic && simulated && isActiveAndEnabled(); }

    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
