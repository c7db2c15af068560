#include "engine/services/module.h"

#include "engine/scene/registry.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/test_ad_network.h"

namespace Engine {

void RegisterServices(Registry& registry) {
    registry.Add<AdSettings, SceneBanner, TestAdScreen>();
    registry.AddSystem(Phase::Platform, &AdMediation::Update);
}

}
