/*
 * Hooks touch delivery and gestures into the input phase, and ties pausing and the loss of the
 * pointer to them.
 */
#include "engine/input/module.h"

#include "engine/input/collider_route.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace Engine {

void RegisterInput(Registry& registry) {
    registry.AddSystem(Phase::Input, &InputFeed::Deliver);
    registry.AddSystem(Phase::Input, &Gestures::Raise);
    Input::AddRoute(TouchRoute::Stage::Colliders, std::make_unique<ColliderRoute>());
    Input::OnPointerLost.Add(&Gestures::Cancel);
    Application::OnPause.Add([](bool paused) {
        // Resuming passes false and so changes nothing.
        if (paused) InputFeed::Interrupt();
    });
}

}
