/*
 * Hands the screen fitting, motion and display components to the engine's registry, with one call
 * for each header they come from.
 */
#include "toolkit/widgets/module.h"

#include "toolkit/widgets/display_widgets.h"
#include "toolkit/widgets/motion_widgets.h"
#include "toolkit/widgets/screen_fit.h"

namespace Toolkit {

void RegisterWidgets(Engine::Registry& registry) {
    registry.Add<Orbek::AutoAspectRatio, Orbek::GameplayZone, UICanvasMatch>();
    registry.Add<UI::AutoScroll, UI::Shake, UI::Rotate>();
    registry.Add<UI::CountdownText, UI::ImageSpriteSwitcher, UI::LocalizedTextSwitcher, UI::MultipleKeyLocalizedText>();
}

}
