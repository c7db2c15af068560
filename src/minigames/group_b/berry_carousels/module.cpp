/*
 * Adds the types of the berry carousels to the engine's registry in one call: the plain and the
 * played controller, the carousels, the hint, the basket, the older single-picture parts and both
 * tables.
 */
#include "minigames/group_b/berry_carousels/module.h"

#include "minigames/group_b/berry_carousels/basket.h"
#include "minigames/group_b/berry_carousels/finger_hint.h"
#include "minigames/group_b/berry_carousels/mini_game8_controller.h"
#include "minigames/group_b/berry_carousels/single_sprites.h"
#include "minigames/group_b/berry_carousels/things.h"

void BerryCarousels::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame8;
    registry
        .Add<MiniGame8Controller, MiniGame8New, BerryController, BerryInitialize, SwipeManager, MiniGame8FingerTutorial,
             BasketController, SpriteController, SwipeController, TaskDatabase, ThingDatabase>();
}
