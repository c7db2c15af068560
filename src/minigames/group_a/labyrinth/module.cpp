/*
 * Adds the labyrinth's component types to the engine's registry; PlatformScript is declared
 * through the labyrinth controller's header.
 */
#include "minigames/group_a/labyrinth/module.h"

#include "minigames/group_a/labyrinth/berry_script.h"
#include "minigames/group_a/labyrinth/labyrinth_controller.h"
#include "minigames/group_a/labyrinth/pimlo_script.h"
#include "minigames/group_a/labyrinth/plane_script.h"

void Labyrinth::Register(Engine::Registry& registry) {
    registry.Add<LabyrinthController, BerryScript, PimloScript, PlaneScript, PlatformScript>();
}
