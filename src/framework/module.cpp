/*
 * Hands the engine the framework's own types, a system that runs in the platform phase, and the
 * start-up hooks, then lets the views and the linker register theirs. It does no other work
 * itself: the hooks are passed as function pointers for the engine to call later.
 */
#include "framework/module.h"

#include "framework/devmenu/hidden_information.h"
#include "framework/linker.h"
#include "framework/localization/language_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/sliding_panel.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/scenes/loading_views.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/editor_zelk_settings.h"
#include "framework/settings/zelk_settings.h"
#include "framework/store/check_version.h"
#include "framework/store/store_settings.h"
#include "framework/views/module.h"
#include "framework/views/service_fade.h"
#include "framework/views/service_message.h"

namespace Zelk {

void Register(Engine::Registry& registry) {
    registry.Add<ZelkSettingsData, EditorZelkSettingsData>();
    registry.Add<ServiceFade, ServiceMessage, LoadingIndicator, LoadingPercent, LoadingProgressRect, LoadingReveal>();
    registry.Add<Localization::LangButton, Localization::LangToggle, Localization::SlidingPanel,
                 Localization::LanguageTextKey, Localization::LanguageText>();
    // `SlidingPanel` puts off its scrolling through `NextFrameCall`, so the panel depends on this
    // system as well as on its own registration.
    registry.AddSystem(Engine::Phase::Platform, &NextFrameCall::BeginFrame);
    // Creates the sound storage; until it has run, asking for a sound logs an error and gives
    // null.
    registry.AddStartupHook(&Localization::InitLocalization::Init);
    registry.AddStartupHook(&SceneManagement::SceneLoaderBase::StaticAwake);
    registry.Add<StoreSettings, UpdateAppButton>();
    registry.Add<HiddenInformation, HiddenInformation::TestHelper>();
    registry.AddStartupHook(&CheckVersionModule::StaticAwake);
    RegisterViews(registry);
    Linker::Register(registry);
}

}
