#pragma once

#include "engine/scene/record.h"
#include "engine/services/ad_mediator.h"

namespace Engine {

/// How ads are served: the record "AdSettings", which the game may change as it runs.
class AdSettings final : public Record {
public:
    enum class Audience { Mixed, Children, NotChildren };
    enum class Consent { Undefined, Accepted, Denied };
    enum class Privacy { Undefined, OptedOutOfSale, OptedInToSale };

    /// The game's accounts with the network; the first is the usual one.
    std::vector<std::string> managerIds{"default"};
    AdKindMask allowedKinds = MaskOf(AdKind::Banner) | MaskOf(AdKind::Interstitial) | MaskOf(AdKind::Rewarded);
    BannerSize bannerSize = BannerSize::None;
    Audience audience = Audience::Children;
    /// The least real seconds between two interstitials.
    int interstitialInterval = 0;
    /// Real seconds for which one banner stays; 0 for ever.
    int bannerRefreshInterval = 30;
    /// Asks the network for its sample ads, which earn nothing.
    bool testMode = false;
    bool debugMode = false;

    // These are the game's to set.
    Consent consent = Consent::Undefined;
    Privacy privacy = Privacy::Undefined;
    bool eventsOnMainThread = true;
    bool collectsAnalytics = false;
    /// Lets the network show an interstitial for a reward when it pays better than a video.
    bool interstitialMayReplaceVideo = false;
    bool muted = false;

    void Describe(Fields& field) override;
};

/// The way in to ads. Until it is given a network it has nothing to show, and contacts nobody.
class AdMediation {
public:
    static constexpr const char* name = "Mediation";
    static constexpr const char* version = "1.0";

    static AdSettings& settings();

    static void SetNetwork(std::shared_ptr<AdNetwork> network) { network_ = std::move(network); }
    /// Null when there is none.
    static AdNetwork* network() { return network_.get(); }
    static std::optional<AdError> LoadError(AdKind kind);

    /// Options as the settings have them, to be changed and built.
    static AdMediatorOptions DefaultOptions();
    /// The mediator of that manager id, which lasts for the run: the options count only the first time.
    /// Throws when there is no such id, or the network refuses.
    static Ref<AdMediator> Build(const AdMediatorOptions& options);
    /// Empty until it has been built.
    static Ref<AdMediator> Find(int managerIndex = 0);

    static void RestartInterstitialInterval();
    static bool isInterstitialDue();

    /// Logs whatever in the set-up would keep ads from showing, and answers whether all is well.
    static bool ValidateIntegration();

    /// Runs the action as the next frame begins, so that no event is raised inside the call that causes it.
    static void Post(Action action) { posted.push_back(std::move(action)); }
    /// For the frame loop.
    static void Update();

private:
    static inline std::shared_ptr<AdNetwork> network_;
    static inline std::map<int, std::unique_ptr<AdMediator>> mediators;
    static inline std::vector<Action> posted;
    static inline std::optional<double> intervalStart;
};

}
