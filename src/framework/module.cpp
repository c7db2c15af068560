#include "framework/module.h"

#include "framework/localization/localization_manager.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/scenes/loading_views.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/editor_zelk_settings.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/module.h"
#include "framework/views/service_fade.h"
#include "framework/views/service_message.h"

namespace Zelk {

void Register(Engine::Registry& registry) {
    registry.Add<ZelkSettingsData, EditorZelkSettingsData>();
    registry.Add<ServiceFade, ServiceMessage, LoadingIndicator, LoadingPercent, LoadingProgressRect, LoadingReveal>();
    registry.AddSystem(Engine::Phase::Platform, &NextFrameCall::BeginFrame);
    registry.AddStartupHook(&Localization::InitLocalization::Init);
    registry.AddStartupHook(&SceneManagement::SceneLoaderBase::StaticAwake);
}

}
