/*
 * Adds the navigation components to the registry and extends the initialising of scene offers with
 * the one that keeps the display awake.
 */
#include "shell/navigation/module.h"

#include "shell/navigation/go_to_scene.h"
#include "shell/navigation/scene_switches.h"
#include "shell/navigation/sleepless_scene_offer.h"

namespace Shell {

void RegisterNavigation(Engine::Registry& registry) {
    using namespace Zelk::SceneManagement;
    registry.Add<GoToScene, GoToSceneButton, SwitchBackToScene>();
    registry.Extend(InitializeSceneOffer::Of<SleeplessSceneOffer>());
}

}
