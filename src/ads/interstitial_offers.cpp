/*
 * Decides from the scene being left whether an interstitial may run, and reports ShowWithAds only
 * when the ads manager says that it showed one. The basic offer reads its scene list as a ban, the
 * premium one as a permit.
 */
#include "ads/interstitial_offers.h"

#include "ads/ads_manager.h"
#include "engine/scene/world.h"
#include "shell/scene_list/scenes.h"

namespace Zelk {

using ADS::PremiumInterAdBaseOffer;
using ADS::Core::InterstitialAdsBaseOffer;

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    // ShowInternal does the showing, so the scene test must come first.
    if (!CanBeShown(current_scene) || !AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current))
        return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
    return current_scene != Engine::World::startScene && !ScenesList().contains(current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!CanBeShown(current_scene) || !AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::promo))
        return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) const {
    // With an empty list this is false for any scene.
    return current_scene != Engine::World::startScene && !Core::AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

SceneManagement::InterstitialAdsOffer::InterstitialAdsOffer() {
    using enum Scenes;
    // Scenes are compared as text, so the enum names must match the scene names.
    for (const Scenes scene : {None, MainMenu, RateMeScene, HomeADSBox})
        not_allowed_interstitial.insert(Engine::EnumName(scene));
}

}
