/*
 * Has the platform phase run the network and the haptics, registering Http::Update before
 * Haptics::Update.
 */
#include "engine/platform/module.h"

#include "engine/platform/haptics.h"
#include "engine/platform/http.h"
#include "engine/scene/registry.h"

namespace Engine {

void RegisterPlatform(Registry& registry) {
    registry.AddSystem(Phase::Platform, &Http::Update);
    registry.AddSystem(Phase::Platform, &Haptics::Update);
}

}
