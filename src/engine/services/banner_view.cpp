/*
 * Keeps one banner in step with what the game wants, frame by frame. `Update` compares the wanted
 * state with `shownAt`, the rectangle last handed to the network, and shows, moves or hides the
 * banner only where the two differ. `Place` works out that rectangle in pixels from the size, the
 * position and the current screen. `SceneBanner` borrows a view from the mediator, sets it up once
 * and switches it off when disabled.
 */
#include "engine/services/banner_view.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/services/ad_mediation.h"

namespace Engine {

namespace {

/// Banners are measured in points, and every screen has room for this many.
constexpr Vec2 screenInPoints{800, 450};

Vec2 SizeInPoints(BannerSize size, float screenWidth) {
    switch (size) {
    case BannerSize::AdaptiveBanner: return {std::min(screenWidth, 728.f), 50};
    case BannerSize::SmartBanner: return {screenWidth, 50};
    case BannerSize::Leaderboard: return {728, 90};
    case BannerSize::MediumRectangle: return {300, 250};
    default: return {320, 50};
    }
}

}

Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopCenter: return {0.5f, 1};
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomCenter: return {0.5f, 0};
    case BannerPosition::BottomRight: return {1, 0};
    default: return {0, 0};
    }
}

void BannerView::SetPosition(BannerPosition position) {
    if (position != BannerPosition::Undefined) position_ = position;
}

Rect BannerView::Place() const {
    const Vec2 screen = Screen::size();
    // Pixels per point, by the tighter side. On a 1920 by 1080 screen both ratios are 2.4, so a
    // 320 by 50 banner becomes 768 by 120 pixels.
    const float point = std::min(screen.x / screenInPoints.x, screen.y / screenInPoints.y);
    const Vec2 size = glm::round(SizeInPoints(size_, screen.x / point) * point);
    return Rect::At((screen - size) * AnchorOf(position_), size);
}

void BannerView::Update() {
    const std::optional<AdError> error = active ? mediator.LoadError(AdKind::Banner) : std::nullopt;
    // True only on the frame in which an error appears or changes, so a lasting one is not
    // reported every frame. Switching the banner off clears `failure`, so the same error is told
    // again after it is switched on.
    const bool failedAnew = std::exchange(failure, error) != error && error;

    if (!active || error) {
        if (std::exchange(shownAt, std::nullopt)) {
            if (AdNetwork* network = AdMediation::network()) network->HideBanner();
            OnHidden.RaiseGuarded(*this);
        }
        if (failedAnew) OnFailed.RaiseGuarded(*this, *error);
        return;
    }

    const Rect place = Place();
    const int refresh = AdMediation::settings().bannerRefreshInterval;
    // A due refresh goes first, since showing a new banner also puts it in the new place. A move
    // alone leaves `shownSince` as it was.
    if (!shownAt || (refresh > 0 && Time::HasReached(shownSince + refresh, Clock::Real))) {
        impression = AdMediation::network()->ShowBanner(place);
        shownSince = Time::exact(Clock::Real);
    } else if (place.min != shownAt->min || place.max != shownAt->max) {
        AdMediation::network()->MoveBanner(place);
    } else {
        return;
    }
    // After a move too, so that whatever keeps clear of the banner can follow it.
    shownAt = place;
    OnPresented.RaiseGuarded(*this, impression);
}

void SceneBanner::Describe(Fields& field) {
    field("position", position);
    field("size", size);
}

void SceneBanner::OnUpdate() {
    const Ref<AdMediator> mediator = AdMediation::Find();
    if (view || !mediator) return;
    view = mediator->Banner(size);
    view->SetPosition(position);
    view->SetActive(true);
}

void SceneBanner::OnDisable() {
    // Emptying `view` lets `OnUpdate` set the banner up again, with the fields' values of that
    // moment.
    if (const Ref<BannerView> shown = std::exchange(view, nullptr)) shown->SetActive(false);
}

}
