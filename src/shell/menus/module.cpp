/*
 * Adds the menu components to the engine's registry in one call, grouped roughly by the menu they
 * serve. A new menu component needs its header included above and its type named in one of these
 * lists to be registered with them.
 */
#include "shell/menus/module.h"

#include "shell/menus/button_intro.h"
#include "shell/menus/carousel.h"
#include "shell/menus/game_button.h"
#include "shell/menus/levels_controller.h"
#include "shell/menus/localized.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/progress.h"
#include "shell/menus/scroll_into_view.h"

namespace Shell {

void RegisterMenus(Engine::Registry& registry) {
    registry.Add<MainMenu, LevelsController, LevelAutoStart, MiniGameButtonController, ScrollIntoView>();
    registry.Add<SelectGameButtons, PuzzleGameButtonController, PuzzleGames, ProgressController, SublevelsCheck>();
    registry.Add<ScrollRectSnap_CS, SelectLevels>();
    registry
        .Add<LocalizationLogo, LocalizedSprites, RecipeSpriteLoc, FadeScreenLocalization, LocalizationTextLoading>();
}

}
