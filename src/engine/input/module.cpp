#include "engine/input/module.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace Engine {

void RegisterInput(Registry& registry) {
    registry.AddSystem(Phase::Input, &InputFeed::Deliver);
    Application::OnPause.Add([](bool paused) {
        if (paused) InputFeed::Interrupt();
    });
}

}
