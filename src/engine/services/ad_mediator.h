#pragma once

#include "engine/services/ad_network.h"
#include "engine/services/banner_view.h"

namespace Engine {

/// Serves the ads of one manager id. Its events are raised at the start of a frame, never inside a call to it.
class AdMediator final : public Object {
public:
    struct FullscreenEvents {
        Event<const AdImpression&> OnOpening;
        /// Nothing follows it, not even `OnClosed`.
        Event<const std::string&> OnFailedToShow;
        Event<> OnClicked;
        /// Only a rewarded video completes.
        Event<> OnCompleted;
        Event<> OnClosed;
    };

    /// `AdMediation::Build` makes them.
    explicit AdMediator(AdMediatorOptions options);

    FullscreenEvents interstitial;
    FullscreenEvents rewarded;
    /// The interstitials that it shows unasked, once `showsOnAppReturn` is set.
    FullscreenEvents appReturn;
    Event<AdKind> OnLoaded;
    Event<AdKind, const std::string&> OnFailedToLoad;

    bool showsOnAppReturn = false;
    LastPageCard lastPage;

    const AdMediatorOptions& options() const { return options_; }
    bool IsEnabled(AdKind kind) const { return options_.kinds & MaskOf(kind); }
    void SetEnabled(AdKind kind, bool enabled);

    /// Why it has no such ad at hand; nothing when it has one.
    std::optional<AdError> LoadError(AdKind kind) const;
    bool IsReady(AdKind kind) const { return !Obstacle(kind); }
    /// An interstitial or a rewarded video. One that is not ready fails to show.
    void Show(AdKind kind);
    /// The kind of the full-screen ad that is up.
    std::optional<AdKind> showing() const { return showing_; }

    /// Its one banner, now of that size.
    Ref<BannerView> Banner(BannerSize size);

    /// Logs how each kind of ad stands.
    void OpenDebugger() const;

private:
    friend class AdMediation;

    std::optional<AdError> Obstacle(AdKind kind) const;
    void Present(AdKind kind, FullscreenEvents& events);
    void OnApplicationPause(bool paused);
    void Update();

    AdMediatorOptions options_;
    BannerView banner{*this};
    std::optional<AdKind> showing_;
    /// What was last reported of each kind.
    std::map<AdKind, std::optional<AdError>> reported;
};

}
