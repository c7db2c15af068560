/*
 * Hands this folder's component types to the engine's registry in one call.
 */
#include "toolkit/clouds_roulettes/module.h"

#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/scroll_view_controller.h"
#include "toolkit/clouds_roulettes/sliding_panels.h"
#include "toolkit/clouds_roulettes/swiping_roulette.h"

namespace Toolkit {

void RegisterCloudsRoulettes(Engine::Registry& registry) {
    using namespace Orbek;
    using namespace Project::Shared::CloudPrompt;
    // Only concrete classes can stand here. RouletteBase, ScrollViewBase and
    // IndicatorPanelWithEffect have pure virtual methods, so their concrete subclasses are what
    // gets registered.
    registry.Add<AniCloudPromptVisibility, CloudPromptVisibility, RouletteItem, SwipingRoulette, ScallingRouletee,
                 ScrollViewController, PanelVisibilityController, Panels::PanelVisibleJump>();
}

}
