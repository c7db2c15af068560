/*
 * Hands the view components to the engine's registry so that scenes can use them, then wires up
 * two services that are not components. Pausing is set up through a start-up hook, while the
 * ordered views subscribe to full-screen ads straight away.
 */
#include "framework/views/module.h"

#include "engine/scene/registry.h"
#include "framework/views/alignment.h"
#include "framework/views/dialogue_panel.h"
#include "framework/views/endless_rotation.h"
#include "framework/views/network_prompts.h"
#include "framework/views/node_removal.h"
#include "framework/views/open_url.h"
#include "framework/views/ordered_objects.h"
#include "framework/views/pause_panel.h"
#include "framework/views/quit_menu.h"
#include "framework/views/safe_area_container.h"
#include "framework/views/settings_panel.h"
#include "framework/views/smart_aspect_ratio.h"
#include "framework/views/warning_panel.h"

namespace Zelk {

void RegisterViews(Engine::Registry& registry) {
    registry.Add<PointerClickHandler, CanvasBlocker, OpenURL, OpenPolicyURL, EndlessRotation>();
    registry.Add<Utility::DestroyWithDelay, Utility::ObsoletedObjectComponent>();
    registry.Add<Alignment, Utility::SafeAreaAlignment, Utility::SafeAreaContainer, SmartAspectRatio>();
    registry.Add<DialoguePanel, OrderedSceneObject, ExternalLinkComponent>();
    registry.Add<PausePanel, PauseButton, PauseToggleButton, QuitMenu>();
    registry.Add<SettingsPanel, QualitySettingsMenu, LocalizedQualityMenu>();
    registry.Add<WarningPanel, Utility::NoInternetPlug>();

    // Only the function's address is passed here. The pause manager hears of application pauses
    // once StaticAwake has run.
    registry.AddStartupHook(&PauseManager::StaticAwake);
    OrderedViewsManager::FollowFullscreenAds();
}

}
