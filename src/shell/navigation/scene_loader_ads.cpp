// The operations of SceneLoader that reach the ads, which lie above the scene list.

#include "ads/ads_manager.h"
#include "shell/scene_list/scene_loader.h"

namespace Zelk {

SceneManagement::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                            float override_duration) {
    const Action ads = show_ads ? Action([] { AdsManager::ShowInterstitial(); }) : nullptr;
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), ads, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
    AdsManager::SetBannerPosition(pos);
    if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}
