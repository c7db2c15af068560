/*
 * Turns the banner's state into a size and an anchor, and these into a collider in the world. Each
 * banner event leads to the same full recalculation, so a repeated one does no harm.
 */
#include "ads/banner/banner_listener.h"

#include "ads/ads_manager.h"
#include "engine/platform/screen.h"
#include "engine/services/banner_view.h"
#include "framework/views/get_screen.h"

namespace Zelk::ADS::Core {

void BannerListener::OnEnable() {
    // Read once up front, since a banner shown before this was enabled raised its event too early
    // to be heard.
    UpdateBannerPanel();
    Listen(AdsManager::OnBannerShown, &BannerListener::UpdateBannerPanel);
    Listen(AdsManager::OnBannerHidden, &BannerListener::UpdateBannerPanel);
    Listen(AdsManager::OnAdsEnabled, &BannerListener::UpdateBannerPanel);
}

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
    else
        BannerUpdated(Vec2(0), AnchorOf(BannerPosition::BottomCenter));
}

void BannerPannelCollider::OnCreate() {
    collider2d = node().Get<Engine::BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;

    Vec2 extent(0);
    Vec2 point(0);
    if (mainCamera) {
        extent = mainCamera->ScreenToWorld(size) - mainCamera->ScreenToWorld(Vec2(0));
        point = mainCamera->ScreenToWorld(anchor * Vec2(Engine::Screen::size()));
    }
    // With an extent of (6, 1), a margin of 0.2 and an anchor of (0.5, 0), the size is (6.2, 1.2)
    // and the offset (0, 0.5), so the box exceeds the banner by 0.1 on each side. A zero extent
    // gets no margin either.
    collider2d->size = extent + extent.y * margin;
    collider2d->offset = extent / 2.f * (1.f - 2.f * anchor);
    node().SetPosition(Vec3(point, 0));
}

}
