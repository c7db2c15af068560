#include "engine/services/module.h"

#include "engine/platform/application.h"
#include "engine/scene/registry.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/remote_settings.h"
#include "engine/services/test_ad_network.h"

namespace Engine {

namespace {

/// A device asks for fresh settings when the game comes back to the front.
void RefreshRemoteSettings(bool paused) {
    if (!paused) RemoteSettings::Refresh();
}

}

void RegisterServices(Registry& registry) {
    registry.Add<AdSettings, SceneBanner, TestAdScreen>();
    registry.AddSystem(Phase::Platform, &AdMediation::Update);
    Application::OnPause.Add(&RefreshRemoteSettings);
}

}
