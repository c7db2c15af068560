#include "framework/module.h"

#include "framework/runtime/next_frame_call.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk {

void Register(Engine::Registry& registry) {
    registry.Add<ZelkSettingsData>();
    registry.AddSystem(Engine::Phase::Platform, &NextFrameCall::BeginFrame);
}

}
