/*
 * Adds the end panel, its stars and the bonus game's objects to the engine's registry.
 */
#include "shell/end_panel/module.h"

#include "shell/end_panel/micro_game_objects.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Shell {

void RegisterEndPanel(Engine::Registry& registry) {
    registry.Add<UIPanel, StarPanel, MainStar, BonusStar, MicroGamesController, Balloon, Bubble, Dandelion>();
}

}
