#include "app/modules.h"

#include "ads/module.h"
#include "analytics_forwarding/module.h"
#include "audio/module.h"
#include "engine/module.h"
#include "framework/module.h"
#include "minigames/group_b/memory_pairs/module.h"
#include "rateme/module.h"
#include "shell/module.h"
#include "toolkit/module.h"

namespace App {

void RegisterModules(Engine::Registry& registry) {
    Engine::Register(registry);
    Zelk::Register(registry);
    Zelk::Audio::Register(registry);
    Toolkit::Register(registry);
    Zelk::ADS::Register(registry);
    Shell::Register(registry);
    Zelk::AnalyticsLog::Register(registry);
    RateMePlugin::Register(registry);

    MemoryPairs::Register(registry);
}

}
