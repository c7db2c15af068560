/*
 * Passes older call forms on to AdsManager and drops the arguments it doesn't take. The network,
 * the unnamed flags and ignore_delay have no effect; of the extra arguments only ad_pos gets
 * through. ShowFullscreenBanner shows an interstitial and discards the result.
 */
#pragma once

#include "ads/ads_manager.h"

namespace Zelk {

/// The older spelling of the ads manager's calls.
class ManagerGoogle : public AdsManager {
public:
    static bool Show(AdKind type, const std::string& /*network*/) { return AdsManager::Show(type); }
    static bool IsAdmobEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool, BannerPosition ad_pos) { AdsManager::ShowSmallBanner(ad_pos); }
    static bool ShowInterstitial(bool, bool /*ignore_delay*/) { return AdsManager::ShowInterstitial(); }
    static void ShowFullscreenBanner(bool, bool /*ignore_delay*/) { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd(bool, bool /*ignore_delay*/) { return AdsManager::ShowRewardedVideoAd(); }
};

}
