/*
 * Hands the component types of the contour game to the engine's registry in a single call.
 */
#include "minigames/group_a/contours/module.h"

#include "minigames/group_a/contours/contour_choise.h"
#include "minigames/group_a/contours/game_manager.h"
#include "minigames/group_a/contours/mission_manager.h"

void Contours::Register(Engine::Registry& registry) {
    using namespace Project::Scripts::MiniGame5;
    using namespace Project::Scripts::MiniGame5::Controllers;
    // A new component type of this game has to join this list as well.
    registry.Add<ContourChoise, MiniGame5MissionManager, MiniGame5Manager, MiniGame5Helper, MiniGame5BackgroundSound,
                 MiniGame5Onlookers, ContourController, TargetPoint, MovablePointController>();
}
