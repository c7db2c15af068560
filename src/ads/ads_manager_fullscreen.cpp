/*
 * Shows interstitial and rewarded ads one at a time and tells the game how they ended. Requests go
 * through ShowInternal, which raises the shared full-screen flag before handing over to the
 * mediator; the closing and failure callbacks lower it again. The callbacks of a rewarded request
 * wait in two one-shot events, and running one side clears the other. The CloseUnshown pair ends a
 * refused request in the next frame.
 */
#include "ads/ads_manager.h"
#include "engine/services/ad_mediation.h"
#include "framework/runtime/next_frame_call.h"

namespace Zelk {

using ADS::Core::AdsInterop;

bool AdsManager::Show(AdKind type) {
    if (type != AdKind::Banner) return ShowInternal(type, current);
    ShowSmallBanner();
    return true;
}

bool AdsManager::ShowInterstitial(bool) {
    const bool shown = ShowInternal(AdKind::Interstitial, current);
    if (!shown) CloseUnshownInterstitial();
    return shown;
}

bool AdsManager::ShowRewardedVideoAd(bool) {
    const bool shown = ShowInternal(AdKind::Rewarded, current);
    if (!shown) CloseUnshownRewarded(nullptr);
    return shown;
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool, bool) {
    if (current && current->showing() == AdKind::Rewarded) {
        LogError("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (!ShowInternal(AdKind::Rewarded, current)) {
        CloseUnshownRewarded(std::move(fail));
        return false;
    }
    rewardedSuccessfulOnceEvent.Add(std::move(successful));
    rewardedFailOnceEvent.Add(std::move(fail));
    return true;
}

bool AdsManager::ShowInternal(AdKind type, const Ref<Engine::AdMediator>& manager) {
    if (type != AdKind::Interstitial && type != AdKind::Rewarded) return false;

    const std::string name = EnumName(type);
    if (AdsInterop::isFullscreenAdVisible()) {
        LogWarning("Show " + name + " failed: Fullscreen Ad already visible");
        return false;
    }
    // This comes before the check for a manager, so the reward is granted even when there is none.
    // Completion is queued ahead of the close because the close clears the success callbacks,
    // which TryShowRewardedVideoAd adds after this returns.
    if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        Log("Rewarded ads are disabled, so the request counts as successful");
        NextFrameCall::Add(&CallRewardedAdCompleted);
        CloseUnshownRewarded(nullptr);
        return true;
    }
    if (!manager) {
        LogWarning("Show " + name + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReady(type)) {
        Log("Show " + name + " failed. Ad not ready.");
        return false;
    }

    // The flag goes up before the event and the call, so a handler that asks for another ad is
    // refused, and a failure reported from within Show can still lower it.
    AdsInterop::SetFullscreenAdVisible(true);
    (type == AdKind::Rewarded ? OnRewardedShown : OnInterstitialShown).Invoke();
    Log("Call Show " + name);
    manager->Show(type);
    return true;
}

void AdsManager::CloseUnshownInterstitial() {
    NextFrameCall::Add([] {
        if (AdsInterop::isFullscreenAdVisible())
            OnInterstitialClosed.Invoke();
        else
            CallInterstitialAdClosed();
    });
}

void AdsManager::CloseUnshownRewarded(Action fail) {
    const auto close = [fail] {
        // The flag is read when the call runs, not when it was queued, as an ad may have started
        // in between. Then only this request's own callback is run, since the shared events belong
        // to the ad on the screen and its flag must stay up.
        if (AdsInterop::isFullscreenAdVisible()) {
            SafeEvent<>(fail).Invoke();
            OnRewardedClosed.Invoke();
        } else {
            rewardedFailOnceEvent.Add(fail);
            CallRewardedAdClosed();
        }
    };
    NextFrameCall::Add({Engine::unowned, close});
}

void AdsManager::ListenToFullscreenAds() {
    current->interstitial.OnOpening.Add(&CallInterstitialAdOpenned);
    current->interstitial.OnFailedToShow.Add(&CallInterstitialAdFailedToShow);
    current->interstitial.OnClosed.Add(&CallInterstitialAdClosed);
    current->rewarded.OnOpening.Add(&CallRewardedAdOpenned);
    current->rewarded.OnFailedToShow.Add(&CallRewardedAdFailedToShow);
    current->rewarded.OnCompleted.Add(&CallRewardedAdCompleted);
    current->rewarded.OnClosed.Add(&CallRewardedAdClosed);
}

void AdsManager::ListenToPromo() {
    promo->interstitial.OnFailedToShow.Add(&CallInterstitialAdFailedToShow);
    promo->interstitial.OnClosed.Add(&CallInterstitialAdClosed);
}

void AdsManager::CallInterstitialAdFailedToShow(const std::string& error) {
    LogWarning("Interstitial Ad Failed to Show: " + error);
    // Lowered before the event, so the flag does not stop a handler from asking for an ad at once;
    // after a normal close it drops last and such a request is refused.
    AdsInterop::SetFullscreenAdVisible(false);
    OnInterstitialClosed.Invoke();
}

void AdsManager::CallInterstitialAdClosed() {
    Log("Call Interstitial Ad Closed");
    OnInterstitialClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallRewardedAdFailedToShow(const std::string& error) {
    LogWarning("Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    FailPendingRewards();
    OnRewardedClosed.Invoke();
}

void AdsManager::CallRewardedAdCompleted() {
    Log("Call Rewarded Ad Completed");
    // The losers go first, here and below, so that a handler which asks again keeps both of its own.
    rewardedFailOnceEvent.Clear();
    rewardedSuccessfulOnceEvent.InvokeAndClear();
    OnRewardedComplete.Invoke();
}

void AdsManager::FailPendingRewards() {
    rewardedSuccessfulOnceEvent.Clear();
    rewardedFailOnceEvent.InvokeAndClear();
}

// A completed ad has already used up its callbacks, so failing the pending ones here is for an ad
// that ended without a reward. A completion that came after the close would find its success
// callback gone.
void AdsManager::CallRewardedAdClosed() {
    Log("Call Rewarded Ad Closed");
    Engine::AdMediation::RestartInterstitialInterval();
    FailPendingRewards();
    OnRewardedClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

}
