/*
 * Hooks the ads code into the engine through one registry: types, startup hooks, scene offers and
 * the entries of the testers' menu. Nothing is shown or loaded here; the registry receives types
 * and function pointers to be used later.
 */
#include "ads/module.h"

#include "ads/ads_manager.h"
#include "ads/banner/banner_lifecycle.h"
#include "ads/banner/banner_listener.h"
#include "ads/hidden_menu_ads_extension.h"
#include "ads/interstitial_offers.h"
#include "ads/last_page_ad.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace Zelk::ADS {

void Register(Engine::Registry& registry) {
    using namespace SceneManagement;
    registry.Add<Core::BannerListener, Core::BannerPannelCollider, LastPageAdSettings>();
    registry.AddStartupHook(&SmallBannerLifecycle::StaticAwake);
    registry.AddStartupHook(&AdsManager::AwakeManager);
    registry.Extend(InitializeSceneOffer::Of<InterstitialAdsOffer>());
    registry.Extend(InitializeSceneOffer::Of<PremiumInterAdOffer>());

    using Utility::HiddenMenuExtension;
    using Utility::HiddenMenuExtensionAttribute;
    using Panel = HiddenMenuAdsExtension;
    // The name is plain text that the compiler doesn't tie to the function beside it, so renaming
    // a method means changing both.
    registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo, &Panel::AddAdsInfo,
                                                 "Zelk.HiddenMenuAdsExtension.AddAdsInfo", 100});
    registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility, &Panel::AddDebugModeToggle,
                                                 "Zelk.HiddenMenuAdsExtension.AddDebugModeToggle", 0});
    // Belongs together with the OnClosed entry below: opening sets the interstitial interval to 0
    // and only closing restores it.
    registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::GUIBlock, &Panel::OnCreateMenu,
                                                 "Zelk.HiddenMenuAdsExtension.OnCreateMenu", -100});
    registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::OnClosed, &Panel::OnClosedMenu,
                                                 "Zelk.HiddenMenuAdsExtension.OnClosedMenu", 0});
}

}
