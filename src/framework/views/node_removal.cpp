/*
 * Binds delayed destruction to a scene event, and reports and switches off obsolete nodes when
 * they start.
 */
#include "framework/views/node_removal.h"

#include "engine/scene/world.h"

namespace Zelk::Utility {

void DestroyWithDelay::Describe(Engine::Fields& field) {
    field("seconds", seconds);
    field.Method("OnStart", this, &DestroyWithDelay::BeginCountdown);
}

void ObsoletedObjectComponent::OnStart() {
    Log::Error("Game object {} on scene {} are obsoleted: {}", node().name, Engine::World::activeScene().name(),
               comment);
    // The node is only switched off here, not destroyed.
    node().SetActive(false);
}

}
