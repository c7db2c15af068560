/*
 * Makes the walking berries' components known to the engine's registry, in one call.
 */
#include "minigames/group_b/walking_berries/module.h"

#include "minigames/group_b/walking_berries/backgrounds.h"
#include "minigames/group_b/walking_berries/mini_game2_controller.h"
#include "minigames/group_b/walking_berries/objects.h"
#include "minigames/group_b/walking_berries/personage.h"
#include "minigames/group_b/walking_berries/wanted_list.h"

void WalkingBerries::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame2;
    // BttnController and ListController are the ones of MiniGame2, which extend the toolkit's list
    // classes in Pelkor; a new component has to be added here too.
    registry.Add<MiniGame2Controller, BerriesDB, ListController, BttnController, ObjectController, HandPointController,
                 PersonageController, PersonageAnimation, RespawnBackground, BGController, SpawnPoint,
                 SpawnPointController>();
}
