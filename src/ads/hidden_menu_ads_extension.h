#pragma once

#include "engine/services/ad_mediator.h"
#include "framework/views/canvas_constructor.h"

namespace Zelk {

/// The ads' part of the testers' menu: a line of facts, the debug switch, and a block that shows ads, moves the
/// banner and tells what happened to each kind of ad. While it is open interstitials may follow each other at once.
class HiddenMenuAdsExtension final : public CanvasConstructor, public Engine::Object {
public:
    /// The status lines of one kind of ad.
    class AdFormat {
    public:
        std::string type;
        bool completeCalled = false;
        Ref<Engine::Text> adStatus;
        Ref<Engine::Text> lastAdNetwork;
        Ref<Engine::Text> adReadyInfo;

        void OnLoaded();
        void OnLoadFailed(const std::string& error);
        void OnShown();
        void OnShowFailed(const std::string& error);
        void OnClick();
        void OnCompleted();
        /// A close with nothing shown since the last one was a refusal, and reads as one.
        void OnClosed();
        void UpdateLastNetwork(const std::string& network);

    private:
        static void Set(const Ref<Engine::Text>& line, std::string text);

        bool shownSinceClose = false;
        bool failedSinceClose = false;
    };

    static constexpr float lineHeight = 32;
    static constexpr float rowHeight = 75;
    /// The share of the screen's height left to the banner while the menu is open.
    static constexpr float bannerBand = 0.17f;

    static inline std::unique_ptr<HiddenMenuAdsExtension> instance;

    Transform contentRect;
    Ref<Engine::AdMediator> adManager;
    Ref<Engine::Toggle> bannerDownToggle;
    std::array<AdFormat, 3> adFormats;
    int interstiitalInterval = 0;

    HiddenMenuAdsExtension();

    // The extensions.
    static void AddAdsInfo(std::string& builder);
    static void AddDebugModeToggle(const Transform& parent);
    static float OnCreateMenu(const Transform& parent, float contentHeight);
    static void OnClosedMenu();

    float OnCreateMenuInstance(const Transform& parent, float contentHeight);
    void OnClosedInstance();

    // The controls.
    void OnShowInterstitial();
    void OnFullScreenAdClosed();
    void OnShowRewarded();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnToggledBanner(ChangeToggle& toggle, bool isEnabled);
    void ChangeBannerSide(ChangeToggle& toggle, bool toBotSide);
    void MoveBannerLeft();
    void MoveBannerCenter();
    void MoveBannerRight();
    void OpenMediationDebugger(int managerIndex);
    void RefreshParentViewForBannerPosition(bool bottom);
    void UpdateLastInfo(Engine::AdKind type);

    AdFormat& format(Engine::AdKind kind) { return adFormats[std::size_t(kind)]; }

private:
    void OnRewardedrResult(const std::string& result);
    void Subscribe(bool subscribe);
    Ref<Engine::Text> AddStatusLine(const Transform& parent, float y);

    void Manager_OnLoadedAd(Engine::AdKind type) { format(type).OnLoaded(); }
    void Manager_OnFailedToLoadAd(Engine::AdKind type, const std::string& error) { format(type).OnLoadFailed(error); }
    void OnBannerLoaded(Engine::BannerView&) { format(Engine::AdKind::Banner).OnLoaded(); }
    void OnBannerFailed(Engine::BannerView&, Engine::AdError error);
    void OnBannerShown() { format(Engine::AdKind::Banner).OnShown(); }
    void OnBannerHidden() { format(Engine::AdKind::Banner).OnClosed(); }
    void OnInterstitialShown() { format(Engine::AdKind::Interstitial).OnShown(); }
    void OnInterstitialFailed(const std::string& error) { format(Engine::AdKind::Interstitial).OnShowFailed(error); }
    void OnInterstitialClicked() { format(Engine::AdKind::Interstitial).OnClick(); }
    void OnInterstitialClosed() { format(Engine::AdKind::Interstitial).OnClosed(); }
    void OnRewardedShown() { format(Engine::AdKind::Rewarded).OnShown(); }
    void OnRewardedFailed(const std::string& error) { format(Engine::AdKind::Rewarded).OnShowFailed(error); }
    void OnRewardedClicked() { format(Engine::AdKind::Rewarded).OnClick(); }
    void OnRewardedCompleted() { format(Engine::AdKind::Rewarded).OnCompleted(); }
    void OnRewardedClosed() { format(Engine::AdKind::Rewarded).OnClosed(); }

    Ref<Engine::BannerView> bannerView;
};

}
