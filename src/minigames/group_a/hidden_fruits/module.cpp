/*
 * Adds the component types of the hidden fruits game to the engine's registry in one call.
 */
#include "minigames/group_a/hidden_fruits/module.h"

#include "minigames/group_a/hidden_fruits/characters.h"
#include "minigames/group_a/hidden_fruits/environment.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "minigames/group_a/hidden_fruits/mission.h"

void HiddenFruits::Register(Engine::Registry& registry) {
    using namespace Orbek::MiniGame2;
    using namespace Orbek::MiniGame2::Characters;
    // The list is unqualified, so the two using directives above must cover the namespace of each
    // type added here.
    registry.Add<GameManager, MissionManager, MissionPanel, MissionPanelItem, FruitController, FruitsPool,
                 FruitsCollector, HidewayPoint, HidewayBush, HidewayLeaf, HidewayStone, HidewaysManager, Environment,
                 EnvironmentsManager, CameraMovementController, WellController, BaltorModel, WennaModel>();
}
