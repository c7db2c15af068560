/*
 * Hooks the user interface into the engine: its component types, its work in the layout and frame
 * end phases, and the route by which touches reach it.
 */
#include "engine/ui/module.h"

#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_route.h"
#include "engine/ui/pointer_triggers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {

namespace {

// The order matters: groups are arranged within the rectangles that fitting the canvases leaves,
// and the overlays run after both.
void LayOut() {
    for (Canvas* canvas : Roster<Canvas>::all()) canvas->Fit();
    LayoutGroup::ArrangeAll();
    GuiOverlay::RunAll();
}

}

void RegisterUi(Registry& registry) {
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, Image, Text>();
    registry.Add<Button, Toggle, ToggleGroup, PressTrigger, DragTrigger>();
    registry.Add<Slider, Scrollbar, ScrollView, InputField>();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement>();
    registry.AddSystem(Phase::Layout, &LayOut);
    registry.AddSystem(Phase::FrameEnd, &Font::TrimAtlas);
    // The route is handed over for good, and its map of held fingers lives as long as it does.
    Input::AddRoute(TouchRoute::Stage::Interface, std::make_unique<PointerRoute>());
}

}
