/*
 * Registers the start-up components and two hooks, adding the tween setup ahead of the hook that
 * brings up the input manager.
 */
#include "shell/startup/module.h"

#include "shell/startup/input_manager.h"
#include "shell/startup/randomik.h"
#include "shell/startup/tween_engine_setup.h"

namespace Shell {

void RegisterStartup(Engine::Registry& registry) {
    registry.Add<InputManager, SwipeButtonLevels, Randomik>();
    registry.AddStartupHook(&Zelk::TweenEngineSetup::InitDefault);
    registry.AddStartupHook(&InputManager::StaticAwake);
}

}
