/*
 * Adds the component types of the paper cutting to the engine's registry in a single call.
 */
#include "minigames/group_a/paper_cutting/module.h"

#include "minigames/group_a/paper_cutting/cutting_place.h"
#include "minigames/group_a/paper_cutting/manager.h"
#include "minigames/group_a/paper_cutting/tutorial.h"

void PaperCutting::Register(Engine::Registry& registry) {
    using namespace Orbek::MiniGame7;
    // The using directive covers the short names; PimloModel7 lives in another namespace and is
    // spelled out.
    registry.Add<MiniGame7MissionManager, Minigame7Manager, CuttingPlaceController, DottingFigureController, Leaf,
                 DottedFigure, DragableItem, MovableTarget, FiguresData, LeafsData, ScrollViewCustom, ScrollerAutoMove,
                 SwipingRoulette7, RouletteItem7, Minigame7Tutorial, Minigame7FingerTutorial,
                 Assets::Project::Scripts::MiniGame7::Characters::PimloModel7>();
}
