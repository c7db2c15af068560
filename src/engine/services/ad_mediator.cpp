/*
 * Decides whether an ad may be shown, hands full-screen ads to the network, and turns the
 * network's reports into events. Each report goes through `AdMediation::Post`, so handlers run in
 * a later `AdMediation::Update` and not inside `Show`. `showing_` marks the time from the request
 * until the closing or failure is handled, and keeps a second full-screen ad out.
 */
#include "engine/services/ad_mediator.h"

#include "engine/core/names.h"
#include "engine/platform/application.h"
#include "engine/services/ad_mediation.h"

namespace Engine {

AdMediator::AdMediator(AdMediatorOptions options) : options_(std::move(options)) {
    if (options_.bannerSize != BannerSize::None) Banner(options_.bannerSize);
    Application::OnPause.Add(this, &AdMediator::OnApplicationPause);
}

void AdMediator::SetEnabled(AdKind kind, bool enabled) {
    // With kinds 7, switching off interstitials (2) leaves 5: banners and rewarded videos.
    options_.kinds = enabled ? options_.kinds | MaskOf(kind) : options_.kinds & ~MaskOf(kind);
}

std::optional<AdError> AdMediator::LoadError(AdKind kind) const {
    return IsEnabled(kind) ? AdMediation::LoadError(kind) : AdError::Disabled;
}

// The first obstacle found is the answer, so a missing ad hides `Busy`, and `Busy` hides
// `TooSoon`. Banners can only meet the load errors.
std::optional<AdError> AdMediator::Obstacle(AdKind kind) const {
    if (const auto error = LoadError(kind)) return error;
    if (kind != AdKind::Banner && showing_) return AdError::Busy;
    if (kind == AdKind::Interstitial && !AdMediation::isInterstitialDue()) return AdError::TooSoon;
    return std::nullopt;
}

void AdMediator::Show(AdKind kind) {
    if (kind == AdKind::Banner) return banner.SetActive(true);
    Present(kind, kind == AdKind::Rewarded ? rewarded : interstitial);
}

void AdMediator::Present(AdKind kind, FullscreenEvents& events) {
    // The reports hold `events` by reference, so it must be a member of this mediator, as it is
    // for each caller.
    const auto post = [this](auto report) { AdMediation::Post({this, std::move(report)}); };
    if (const auto obstacle = Obstacle(kind))
        return post([=, &events] { events.OnFailedToShow.RaiseGuarded(MessageOf(*obstacle)); });

    const auto opened = [=, &events](const AdImpression& impression) {
        post([=, &events] { events.OnOpening.RaiseGuarded(impression); });
    };
    const auto failed = [=, this, &events](const std::string& error) {
        post([=, this, &events] {
            showing_.reset();
            events.OnFailedToShow.RaiseGuarded(error);
        });
    };
    const auto clicked = [=, &events] { post([&events] { events.OnClicked.RaiseGuarded(); }); };
    const auto completed = [=, &events] { post([&events] { events.OnCompleted.RaiseGuarded(); }); };
    const auto closed = [=, this, &events] {
        post([=, this, &events] {
            showing_.reset();
            // The interval counts from the closing, not the opening, and interstitials shown on
            // return to the app restart it too.
            if (kind == AdKind::Interstitial) AdMediation::RestartInterstitialInterval();
            events.OnClosed.RaiseGuarded();
        });
    };

    showing_ = kind;
    try {
        // There is a network here, since without one `Obstacle` would have answered `NoFill`.
        AdMediation::network()->ShowFullscreen(
            kind, lastPage, {{this, opened}, {this, failed}, {this, clicked}, {this, completed}, {this, closed}});
    } catch (const std::exception& exception) {
        // A throw takes the same path as a reported failure, which also clears `showing_`.
        failed(exception.what());
    }
}

Ref<BannerView> AdMediator::Banner(BannerSize size) {
    banner.size_ = size;
    return banner;
}

void AdMediator::OpenDebugger() const {
    const AdNetwork* network = AdMediation::network();
    Log::Info("Ad mediator {}, network: {}", options_.managerIndex, network ? network->name() : "none");
    for (const AdKind kind : EnumValues<AdKind>()) {
        const auto obstacle = Obstacle(kind);
        Log::Info("  {}: {}", EnumName(kind), obstacle ? MessageOf(*obstacle) : "Ready");
    }
}

void AdMediator::OnApplicationPause(bool paused) {
    // Tested first so that a return without a ready ad passes silently, where `Present` would
    // report a failure.
    if (!paused && showsOnAppReturn && IsReady(AdKind::Interstitial)) Present(AdKind::Interstitial, appReturn);
}

void AdMediator::Update() {
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        const std::optional<AdError> error = LoadError(kind);
        // Only changes are reported. The `contains` test matters: `reported[kind]` would add an
        // empty entry, which means loaded, and the first `OnLoaded` would be lost.
        if (reported.contains(kind) && reported[kind] == error) continue;
        reported[kind] = error;
        error ? OnFailedToLoad.RaiseGuarded(kind, MessageOf(*error)) : OnLoaded.RaiseGuarded(kind);
        if (kind == AdKind::Banner && !error) banner.OnLoaded.RaiseGuarded(banner);
    }
    banner.Update();
}

}
