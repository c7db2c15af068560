/*
 * Registers the component types of the sticker puzzles with the engine, in one call for the game's
 * working parts and one for its stories.
 */
#include "minigames/group_b/sticker_puzzles/module.h"

#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"
#include "minigames/group_b/sticker_puzzles/puzzle_controller.h"
#include "minigames/group_b/sticker_puzzles/select_puzzle_controller.h"
#include "minigames/group_b/sticker_puzzles/sight_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_list.h"
#include "minigames/group_b/sticker_puzzles/stories.h"

void StickerPuzzles::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame1;
    // SelectPuzzleController is declared outside the namespace opened above and is found at global
    // scope.
    registry.Add<SelectPuzzleController, MiniGame1Controller, PuzzleController, Database, ListController,
                 StickerBttnController, BttnController, ViewportRayCastTargetController, SightController,
                 StickerController, StoryController, FishController>();
    // Each of the ten stories is a class of its own, so a further story needs an entry here as
    // well.
    registry.Add<Story1Controller, Story2Controller, Story3Controller, Story4Controller, Story5Controller,
                 Story6Controller, Story7Controller, Story8Controller, Story9Controller, Story10Controller>();
}
