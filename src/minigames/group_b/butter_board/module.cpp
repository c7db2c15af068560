/*
 * Registers the component types of the butter board with the engine's registry.
 */
#include "minigames/group_b/butter_board/module.h"

#include "minigames/group_b/butter_board/board.h"
#include "minigames/group_b/butter_board/ingredient_list.h"
#include "minigames/group_b/butter_board/mini_game9_controller.h"
#include "minigames/group_b/butter_board/tray.h"

void ButterBoard::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame9;
    // Only Pelkor::MiniGame9 is opened, so ListController means the topping list, not its base in
    // Pelkor.
    registry.Add<MiniGame9Controller, ButterChoise, BoardController, ButterBoardController, ShadowsController,
                 ShadowController, TrayController, ButterTrayController, IngredientController, StickerBttnController,
                 ListController>();
}
