/*
 * Hooks the rating panel into the program: its components go to the registry, its offer to scene
 * start-up, and an entry to the hidden menu.
 */
#include "rateme/module.h"

#include "engine/scene/registry.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "rateme/rate_me_components.h"
#include "rateme/rate_me_offer.h"

namespace RateMePlugin {

void Register(Engine::Registry& registry) {
    registry.Add<PanelScript, StarScript, RateButtonScript, CloseButton, TextScript>();
    registry.Extend(Zelk::SceneManagement::InitializeSceneOffer::Of<RateMeOffer>());
    using namespace Zelk::Utility;
    // The entry is tied to the BuildInfo part of the menu and carries its function's full name as
    // text.
    registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo,
                                                 &RataMeBaseOffer::AddRateMeInfoToHiddenMenu,
                                                 "RateMePlugin.RataMeBaseOffer.AddRateMeInfoToHiddenMenu"});
}

}
