/*
 * Hands the five types of the big and small guests game to the registry in a single call, from its
 * controller to its things.
 */
#include "minigames/group_b/big_and_small/module.h"

#include "minigames/group_b/big_and_small/mini_game4_controller.h"
#include "minigames/group_b/big_and_small/personage_controller.h"
#include "minigames/group_b/big_and_small/spawn_controller.h"
#include "minigames/group_b/big_and_small/thing_controller.h"

void BigAndSmall::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame4;
    registry.Add<MiniGame4Controller, SpawnController, PersonageController, PersonageAnimation, ThingController>();
}
