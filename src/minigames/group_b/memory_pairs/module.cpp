/*
 * Adds the memory game's seven component types to the engine's registry; a further component of
 * this game belongs in the same list.
 */
#include "minigames/group_b/memory_pairs/module.h"

#include "minigames/group_b/memory_pairs/leaf_controller.h"
#include "minigames/group_b/memory_pairs/mini_game11_controller.h"

void MemoryPairs::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame11;
    registry.Add<MiniGame11Controller, PlatesController, PlateController, BerriesController, BerryController,
                 BranchController, LeafController>();
}
