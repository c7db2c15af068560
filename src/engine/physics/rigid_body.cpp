/*
 * Names the body's fields to a visitor, and keeps the body in the roster, where the simulation
 * looks for dynamic bodies, while it is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/fields.h"
#include "engine/scene/roster.h"

namespace Engine {

void RigidBody::Describe(Fields& field) {
    field("type", type);
    field("simulated", simulated);
    field("gravityScale", gravityScale);
    field("linearDamping", linearDamping);
    field("angularDamping", angularDamping);
    field("fixedRotation", fixedRotation);
    field("velocity", velocity);
    field("angularVelocity", angularVelocity);
}

void RigidBody::OnEnable() {
    Roster<RigidBody>::Add(*this);
}

void RigidBody::OnDisable() {
    Roster<RigidBody>::Remove(*this);
}

}
