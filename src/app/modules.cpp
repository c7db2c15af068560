/*
 * Gathers the registration of the engine, the framework, the services and the games into one list.
 * Every module is given the same registry and adds to it what it needs; the analytics one, for
 * instance, adds a start-up hook. App::Prepare runs the list after mounting the content, and main
 * starts the world only later.
 */
#include "app/modules.h"

#include "ads/module.h"
#include "analytics_forwarding/module.h"
#include "audio/module.h"
#include "bundles/module.h"
#include "engine/module.h"
#include "framework/module.h"
#include "minigames/group_a/candy_basket/module.h"
#include "minigames/group_a/contours/module.h"
#include "minigames/group_a/fruit_ride/module.h"
#include "minigames/group_a/glowworms/module.h"
#include "minigames/group_a/hidden_fruits/module.h"
#include "minigames/group_a/labyrinth/module.h"
#include "minigames/group_a/paper_cutting/module.h"
#include "minigames/group_a/ship_workshop/module.h"
#include "minigames/group_b/animation_tables/module.h"
#include "minigames/group_b/berry_carousels/module.h"
#include "minigames/group_b/big_and_small/module.h"
#include "minigames/group_b/butter_board/module.h"
#include "minigames/group_b/guests_treats/module.h"
#include "minigames/group_b/memory_pairs/module.h"
#include "minigames/group_b/sticker_puzzles/module.h"
#include "minigames/group_b/tea_recipes/module.h"
#include "minigames/group_b/walking_berries/module.h"
#include "rateme/module.h"
#include "shell/module.h"
#include "toolkit/module.h"

namespace App {

// A new module needs both its header above and a call here; the header alone registers nothing.
void RegisterModules(Engine::Registry& registry) {
    // The calls run in the order written, so moving one also changes when its entries reach the
    // registry.
    Engine::Register(registry);
    Zelk::Register(registry);
    Zelk::Audio::Register(registry);
    Zelk::AssetBundles::Register(registry);
    Toolkit::Register(registry);
    Zelk::ADS::Register(registry);
    Shell::Register(registry);
    Zelk::AnalyticsLog::Register(registry);
    RateMePlugin::Register(registry);

    // The games, in the order of their scenes.
    AnimationTables::Register(registry);
    StickerPuzzles::Register(registry);
    HiddenFruits::Register(registry);
    GuestsTreats::Register(registry);
    BigAndSmall::Register(registry);
    Contours::Register(registry);
    Glowworms::Register(registry);
    PaperCutting::Register(registry);
    BerryCarousels::Register(registry);
    ButterBoard::Register(registry);
    FruitRide::Register(registry);
    MemoryPairs::Register(registry);
    TeaRecipes::Register(registry);
    ShipWorkshop::Register(registry);
    // The headers are sorted by folder but the calls are not: this game's header is the first of
    // the games', its call the third from last.
    CandyBasket::Register(registry);
    Labyrinth::Register(registry);
    WalkingBerries::Register(registry);
}

}
