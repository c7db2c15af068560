/*
 * Adds the ride's component types to the engine's registry in one call.
 */
#include "minigames/group_a/fruit_ride/module.h"

#include "minigames/group_a/fruit_ride/fruits.h"
#include "minigames/group_a/fruit_ride/managers.h"
#include "minigames/group_a/fruit_ride/riders.h"

void FruitRide::Register(Engine::Registry& registry) {
    using namespace Project::Scripts::MiniGame10;
    // A new component of the ride has to be added to this list. The three riders stand here
    // without RiderModel, their common base, whose traits() each of them overrides.
    registry
        .Add<Managers::GameManager, Managers::PlayersManager, Managers::MissionManager, Managers::MovementMachine,
             Managers::FruitsPool, Managers::MicroScenesManager, Managers::ParticlesPathsPool,
             Controllers::MissionPanel, Controllers::FruitController, Controllers::BushController,
             Controllers::MicroSceneController, Controllers::MicroSceneSwitcher, Controllers::FruitsCollectorController,
             Data::Cell, Characters::TavikModel, Characters::PimloModel, Characters::WennaModel>();
}
