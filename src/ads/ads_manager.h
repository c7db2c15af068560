#pragma once

#include "engine/prelude.h"
#include "engine/services/ad_types.h"
#include "framework/ads/ads_interop.h"

namespace Engine {
class AdMediator;
class BannerView;
}

namespace Zelk {

using Engine::AdKind;
using Engine::BannerPosition;
using Engine::BannerSize;

namespace ADS::Core {
class BaseBannerLifecycle;
}

/// The game's one front to ad mediation. Every call is safe before there is a manager, and when there never is one.
class AdsManager {
public:
    using AdTypeFlags = ADS::AdTypeFlags;

    /// Is told whether interstitials are allowed now.
    static inline SafeEvent<bool> OnAdsEnabled;
    static inline SafeEvent<AdTypeFlags>& OnEnabledAdsChanged = ADS::Core::AdsInterop::OnEnabledAdsChanged;
    static inline SafeEvent<> OnBannerShown;
    /// Also when it could not be shown.
    static inline SafeEvent<> OnBannerHidden;
    static inline SafeEvent<> OnInterstitialShown;
    /// Also when it was refused or failed, and likewise `OnRewardedClosed`.
    static inline SafeEvent<> OnInterstitialClosed;
    static inline SafeEvent<> OnRewardedShown;
    static inline SafeEvent<> OnRewardedComplete;
    static inline SafeEvent<> OnRewardedClosed;

    // Start-up

    /// The start-up hook: has the manager created a few seconds into the run.
    static void AwakeManager();
    static void CreateManager();

    /// Each is empty until the manager is created. `promo` serves the maker's own ads to those who have no others.
    static inline Ref<Engine::AdMediator> current;
    static inline Ref<Engine::AdMediator> promo;
    static inline Ref<Engine::BannerView> bannerView;
    static inline BannerSize bannerSize = BannerSize::None;

    // Queries

    static bool IsAdsEnabled() { return ADS::Core::AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsEnabled(AdTypeFlags types) { return HasFlag(ADS::Core::AdsInterop::enabledAds(), types); }
    static bool IsAdsProcessing(AdKind type);
    /// With rewarded ads switched off a reward is always ready.
    static bool IsAdReady(AdKind type);
    static bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
    /// Both answer for any full-screen ad.
    static bool IsDisplayedInterstitial() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return IsDisplayedInterstitial(); }
    /// "network(creative)" of the last such ad on this device; empty before the first.
    static std::string GetInfoLastActiveAd(AdKind type);
    static double GetTotalRevenue(AdTypeFlags types);

    // The interval between interstitials is the mediation's affair.
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}
    static void ResetLastInterstitialTime();

    // Full-screen ads

    static bool Show(AdKind type);
    /// A refusal is heard as a close in the next frame.
    static bool ShowInterstitial(bool ignore_delay = false);
    static bool ShowRewardedVideoAd(bool ignore_delay = false);
    /// Exactly one of the two is called, in a later frame. A request made during a rewarded ad shares its outcome.
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                       bool not_used = false);
    static void ShowRewardedAd(Action success, Action fail) { TryShowRewardedVideoAd(success, fail); }
    static void ShowRewardedElseInterAd(Action successful, Action fail, bool /*successOnDisabled*/) {
        TryShowRewardedVideoAd(successful, fail);
    }
    /// The rule that all of these share. A refusal is only logged.
    static bool ShowInternal(AdKind type, const Ref<Engine::AdMediator>& manager);

    // The banner. Whatever is asked of it here holds until the screen next fades.

    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void ShowSmallBanner(BannerPosition ad_pos);
    static void SetBannerPosition(BannerPosition position);
    /// Back to the scene's own rule.
    static void RefreshSmallBannerForCurrentScene();
    static void RefreshSmallBanner(BannerPosition ad_pos, BannerSize /*ad_size*/) { SetBannerPosition(ad_pos); }
    static bool GetBannerVisible();
    static Vec2 GetBannerSizeInPX();
    static BannerPosition GetAdPos();
    static BannerSize GetAdSize();

    /// The banner rule in force.
    static ADS::Core::BaseBannerLifecycle& smallBannerLifecycle();
    /// The successor takes over the banner as it stands.
    static void SetBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> successor);

    // Logging

    /// These two write only in the mediation's debug mode.
    static void Log(const std::string& message);
    static void Log(const std::string& message, const Engine::Object& target);
    static void LogWarning(const std::string& message) { Engine::Log::Warning(log_tag() + message); }
    static void LogError(const std::string& message) { Engine::Log::Error(log_tag() + message); }

private:
    static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";

    static std::string log_tag();
    static void SaveOpennedAd(const Engine::AdImpression& impression);
    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);

    static void ListenToFullscreenAds();
    static void ListenToPromo();
    static void CallInterstitialAdOpenned(const Engine::AdImpression& impression) { SaveOpennedAd(impression); }
    static void CallInterstitialAdFailedToShow(const std::string& error);
    static void CallInterstitialAdClosed();
    static void CallRewardedAdOpenned(const Engine::AdImpression& impression) { SaveOpennedAd(impression); }
    static void CallRewardedAdFailedToShow(const std::string& error);
    static void CallRewardedAdCompleted();
    static void CallRewardedAdClosed();
    /// End, in the next frame, a request that showed nothing. They leave alone an ad that is on the screen.
    static void CloseUnshownInterstitial();
    static void CloseUnshownRewarded(Action fail);
    static void FailPendingRewards();

    static void CreateBannerView();
    static void CallBannerAdShown(Engine::BannerView& view, const Engine::AdImpression& impression);
    static void CallBannerAdFailedToShow(Engine::BannerView& view, Engine::AdError error);
    static void CallBannerAdHidden(Engine::BannerView& view);

    static inline std::shared_ptr<ADS::Core::BaseBannerLifecycle> bannerLifecycle;
    static inline SafeEvent<> rewardedSuccessfulOnceEvent;
    static inline SafeEvent<> rewardedFailOnceEvent;
};

}
