#include "ads/module.h"

#include "ads/ads_manager.h"
#include "ads/banner/banner_lifecycle.h"
#include "ads/banner/banner_listener.h"
#include "ads/interstitial_offers.h"

namespace Zelk::ADS {

void Register(Engine::Registry& registry) {
    using namespace SceneManagement;
    registry.Add<Core::BannerListener, Core::BannerPannelCollider>();
    registry.AddStartupHook(&SmallBannerLifecycle::StaticAwake);
    registry.AddStartupHook(&AdsManager::AwakeManager);
    registry.Extend(InitializeSceneOffer::Of<InterstitialAdsOffer>());
    registry.Extend(InitializeSceneOffer::Of<PremiumInterAdOffer>());
}

}
