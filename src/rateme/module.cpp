#include "rateme/module.h"

#include "engine/scene/registry.h"
#include "rateme/rate_me_components.h"
#include "rateme/rate_me_offer.h"

namespace RateMePlugin {

void Register(Engine::Registry& registry) {
    registry.Add<PanelScript, StarScript, RateButtonScript, CloseButton, TextScript>();
    registry.Extend(Zelk::SceneManagement::InitializeSceneOffer::Of<RateMeOffer>());
}

}
