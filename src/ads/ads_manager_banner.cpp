/*
 * Passes the game's wishes for the banner to the lifecycle rule in force and reports what the
 * mediation's view does. The rule decides and the view displays, and the rule can work without a
 * view: until the manager is built, wishes are remembered by the rule, and the size and position
 * queries fall back to fixed answers. Notices from the view become the public shown and hidden
 * events.
 */
#include "ads/ads_manager.h"
#include "ads/banner/banner_lifecycle.h"
#include "engine/services/ad_mediator.h"

namespace Zelk {

using ADS::Core::BaseBannerLifecycle;

BaseBannerLifecycle& AdsManager::smallBannerLifecycle() {
    if (!bannerLifecycle) bannerLifecycle = std::make_shared<ADS::Core::SmallBannerAdLifecycle>();
    return *bannerLifecycle;
}

void AdsManager::SetBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> successor) {
    // The successor is put in force before it takes over, because its ShowInternal enters the
    // ordered views only for the current rule. The local pointer keeps the predecessor alive until
    // its state has been copied.
    if (const auto predecessor = std::exchange(bannerLifecycle, successor)) successor->TakeOverFrom(*predecessor);
}

void AdsManager::HideSmallBanner() {
    smallBannerLifecycle().Hide();
}

void AdsManager::ShowSmallBanner() {
    smallBannerLifecycle().Show();
}

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
    SetBannerPosition(ad_pos);
    ShowSmallBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    smallBannerLifecycle().OverridePositionForCurrentScene(position);
    if (bannerView) bannerView->SetPosition(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    smallBannerLifecycle().RefreshForCurrentScene();
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle().IsVisible();
}

Vec2 AdsManager::GetBannerSizeInPX() {
    return bannerView ? bannerView->rectInPixels().size() : Vec2(0);
}

BannerPosition AdsManager::GetAdPos() {
    return bannerView ? bannerView->position() : BannerPosition::BottomCenter;
}

BannerSize AdsManager::GetAdSize() {
    return bannerView ? bannerView->size() : BannerSize::Banner;
}

void AdsManager::CreateBannerView() {
    bannerView = current->Banner(bannerSize);
    bannerView->OnPresented.Add(&CallBannerAdShown);
    bannerView->OnFailed.Add(&CallBannerAdFailedToShow);
    bannerView->OnHidden.Add(&CallBannerAdHidden);
}

void AdsManager::CallBannerAdShown(Engine::BannerView& view, const Engine::AdImpression& impression) {
    Log("Call Banner Ad Shown");
    SaveOpennedAd(impression);
    // A view that bannerView no longer points to is logged and recorded but raises no event.
    if (&view == bannerView.get()) OnBannerShown.Invoke();
}

void AdsManager::CallBannerAdFailedToShow(Engine::BannerView& view, Engine::AdError error) {
    Log("Call Banner Ad Failed to Show with error: " + EnumName(error));
    if (&view == bannerView.get()) OnBannerHidden.Invoke();
}

void AdsManager::CallBannerAdHidden(Engine::BannerView& view) {
    Log("Call Banner Ad Hidden");
    if (&view == bannerView.get()) OnBannerHidden.Invoke();
}

}
