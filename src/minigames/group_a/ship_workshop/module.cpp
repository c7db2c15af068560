/*
 * Hands the registry the minigame's component types and its three record databases, in two calls
 * that follow the two namespaces they come from.
 */
#include "minigames/group_a/ship_workshop/module.h"

#include "minigames/group_a/ship_workshop/characters.h"
#include "minigames/group_a/ship_workshop/game_manager.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"
#include "minigames/group_a/ship_workshop/prompts.h"
#include "minigames/group_a/ship_workshop/records.h"

void ShipWorkshop::Register(Engine::Registry& registry) {
    using namespace Orbek::MiniGame13;
    // The shared base SwipingRoulette13 is not listed; its two final subclasses, which supply the
    // flag and ship pictures, are registered in its place.
    registry.Add<MiniGame13Manager, MiniGame13MissionManager, ShipBuilder, TargetObject, DragableItem, Leaf,
                 ScrollViewCustom, ScrollerAutoMove, PimloModel13, TavikModel13, CharactersManager13,
                 MiniGame13Tutorial, RouletteItem13, SwipingRouletteFlags, SwipingRouletteShips,
                 MiniGame13FingerTutorial, BackgroundShipsFloating>();
    registry
        .Add<Pelkor::MiniGame13::FlagDatabase, Pelkor::MiniGame13::ShipDatabase, Pelkor::MiniGame13::TaskDatabase>();
}
