/*
 * Registers the physics components, and hooks the fixed step into the physics phase and the
 * smoothing of dynamic bodies into the animation phase.
 */
#include "engine/physics/module.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/waypoint_path.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider, CircleCollider, PathFollower, PolygonCollider, RigidBody, WaypointPath>();
    registry.AddSystem(Phase::Physics, &Physics::Step);
    registry.AddSystem(Phase::Animation, &Simulation::Smooth);
}

}
