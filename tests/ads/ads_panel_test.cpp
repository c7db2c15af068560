/*
 * Drives the ads block of the hidden menu by tapping its controls against a test network, then
 * reads the status texts, the banner state and the ad settings. The panel is reached through a
 * static instance that is gone once the menu has closed, so the helpers that use it work only
 * between opening and closing. Failures are staged by setting errors on the network before a tap,
 * and cleared when a later step needs ads to load again.
 */
#include "ads/hidden_menu_ads_extension.h"

#include "ads_test.h"
#include "engine/scene/world.h"
#include "framework/devmenu/hidden_information.h"

using namespace testing;
using namespace Testing;
using Engine::AdKind;
using Engine::AdMediation;
using Zelk::HiddenMenuAdsExtension;

namespace {

class AdsPanel : public AdsTest {
protected:
    /// The testers' menu, built, over the main menu.
    void OpenMenu() {
        StartWithManager();
        // A value other than 0, so that a test can see the open menu change it and the closed one
        // bring it back.
        AdMediation::settings().interstitialInterval = 30;
        Zelk::HiddenInformation::ShowWindow("MainMenu");
        // Waits for both: the panel has to exist, and the loading node has to be gone before
        // controls are tapped.
        RunUntil([] { return HiddenMenuAdsExtension::instance && !Engine::World::FindNode("Loading"); });
    }

    static HiddenMenuAdsExtension& panel() { return *HiddenMenuAdsExtension::instance; }
    static std::string Status(AdKind kind) { return panel().format(kind).adStatus->text; }
    static Engine::Vec2 ViewAnchors() {
        // The content's parent is the view that gives way to the banner. Its lower and upper
        // anchors are packed as x and y, so (0, 0.83) is the bottom 83 percent of the height.
        const auto view = panel().contentRect->node().parent()->Get<Engine::RectTransform>();
        return {view->anchorMin().y, view->anchorMax().y};
    }
    /// A control of the panel by its label.
    static ::Ref<::Node> Control(const std::string& label) {
        // The label must match in full, and the first match wins. The parent is returned because
        // the text sits inside the control that takes the tap.
        for (const auto& text : Engine::World::FindAll<Engine::Text>())
            if (text->text == label) return text->node().parent();
        throw std::runtime_error("no control " + label);
    }
    static void CloseMenu() {
        Tap(Control("Close"));
        RunFrames(3);
    }
};

TEST_F(AdsPanel, TheBlockAddsItsRowsAndNineStatusLines) {
    StartWithManager();
    const auto content = Zelk::CanvasConstructor::CreateSimpleCanvas();
    const auto before = Engine::World::FindAll<Engine::Text>().size();
    // The result is the offset passed in plus 545, so starting from 120 shows that the offset is
    // carried through.
    EXPECT_EQ(HiddenMenuAdsExtension::OnCreateMenu(content, 120), 120 + 545);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        const auto& format = panel().format(kind);
        EXPECT_TRUE(format.adStatus && format.adReadyInfo && format.lastAdNetwork);
        EXPECT_EQ(format.adReadyInfo->text, format.type + " Ad: Ready");
        EXPECT_EQ(format.lastAdNetwork->text, "Last " + format.type + " information not found");
    }
    // Three kinds with three texts each make the nine. The check is for at least that many, since
    // the rows bring labels of their own.
    EXPECT_GE(Engine::World::FindAll<Engine::Text>().size() - before, 9u);
    // The block was built here without the menu, so the test has to close it itself.
    HiddenMenuAdsExtension::OnClosedMenu();
}

TEST_F(AdsPanel, WhileOpenInterstitialsFollowEachOtherAndTheIntervalReturnsAfterwards) {
    OpenMenu();
    EXPECT_EQ(AdMediation::settings().interstitialInterval, 0);
    // The second round follows straight on the first, which shows that no interval holds it back.
    for (int i = 0; i < 2; ++i) {
        Tap(Control("Interstitial"));
        RunFrames(3);
        EXPECT_EQ(Status(AdKind::Interstitial), "Interstitial Ad: Visible");
        CloseAd();
        EXPECT_EQ(Status(AdKind::Interstitial), "Interstitial Ad: Successful Impression");
    }
    EXPECT_THAT(panel().format(AdKind::Interstitial).lastAdNetwork->text, StartsWith("Last Interstitial: TestAds"));
    CloseMenu();
    // Back to the 30 that `OpenMenu` set.
    EXPECT_EQ(AdMediation::settings().interstitialInterval, 30);
    EXPECT_FALSE(HiddenMenuAdsExtension::instance);
}

TEST_F(AdsPanel, ARefusedRequestReadsAsAFailureNotAnImpression) {
    OpenMenu();
    // The first refusal comes at loading, so there is no ad to show and the status says so in its
    // own words.
    network->loadErrors[AdKind::Interstitial] = Engine::AdError::NoFill;
    Tap(Control("Interstitial"));
    RunFrames(3);
    EXPECT_EQ(Status(AdKind::Interstitial), "Interstitial Ad Show failed: nothing was shown");
    // Cleared so that the next request gets past loading and fails at the show instead.
    network->loadErrors.clear();

    network->showError = "broken";
    Tap(Control("Interstitial"));
    RunFrames(3);
    EXPECT_EQ(Status(AdKind::Interstitial), "Interstitial Ad Show failed: broken");
    // `showError` is still set, so the rewarded ad fails in the same way.
    Tap(Control("Rewarded"));
    RunFrames(3);
    EXPECT_THAT(Status(AdKind::Rewarded), StartsWith("Rewarded Ad Show failed"));
    EXPECT_THAT(panel().format(AdKind::Rewarded).lastAdNetwork->text, StartsWith("Last Rewarded: Fail"));
    log.TakeErrors();
}

TEST_F(AdsPanel, ARewardedVideoWatchedToTheEndIsCompleted) {
    OpenMenu();
    Tap(Control("Rewarded"));
    // The video plays to its end but stays open, so the status has completion alone. Closing it
    // then adds the impression.
    Run(6);
    EXPECT_EQ(Status(AdKind::Rewarded), "Rewarded Ad: Completed");
    CloseAd();
    EXPECT_EQ(Status(AdKind::Rewarded), "Rewarded Ad: Impression and Completed");
    EXPECT_THAT(panel().format(AdKind::Rewarded).lastAdNetwork->text, StartsWith("Last Rewarded: Success TestAds"));
}

TEST_F(AdsPanel, TheBannerMovesAndTheMenuMakesRoomForIt) {
    StartWithManager();
    // The position has to be set between starting the manager and showing the window, so the steps
    // of `OpenMenu` are written out here.
    AdsManager::SetBannerPosition(Engine::BannerPosition::TopRight);
    Zelk::HiddenInformation::ShowWindow("MainMenu");
    RunUntil([] { return HiddenMenuAdsExtension::instance && !Engine::World::FindNode("Loading"); });
    // A banner at the top takes the upper 0.17 of the height; once it moves down, the view gives
    // up the lower 0.17 instead.
    EXPECT_THAT(ViewAnchors(), IsNear(Engine::Vec2(0, 0.83f)));

    // Each control changes one direction and keeps the other: TopRight becomes BottomRight here,
    // then BottomLeft.
    Tap(Control("Ad Bot|Top"));
    EXPECT_EQ(AdsManager::GetAdPos(), Engine::BannerPosition::BottomRight);
    EXPECT_THAT(ViewAnchors(), IsNear(Engine::Vec2(0.17f, 1)));
    Tap(Control("Ad Left"));
    EXPECT_EQ(AdsManager::GetAdPos(), Engine::BannerPosition::BottomLeft);

    Tap(Control("Small Banner"));
    Run(1);
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_EQ(Status(AdKind::Banner), "Banner Ad: Visible");

    // A banner that fails says what the ad layer says.
    network->loadErrors[AdKind::Banner] = Engine::AdError::NoConnection;
    // The banner on show has loaded already, so the error appears only with a later load. The wait
    // ends as soon as the text changes, with 40 as its limit.
    RunUntil([] { return panel().format(AdKind::Banner).adReadyInfo->text != "Banner Ad: Ready"; }, 40);
    EXPECT_EQ(panel().format(AdKind::Banner).adReadyInfo->text, "Banner Ad laod error: No connection");
    network->loadErrors.clear();

    CloseMenu();
    EXPECT_TRUE(AdsManager::GetBannerVisible()) << "until the scene's rule returns";
    // Time for the scene's own rule to take over again and hide the banner.
    Run(1.1f);
    EXPECT_FALSE(AdsManager::GetBannerVisible()) << "the main menu has no banner";
}

TEST_F(AdsPanel, TheMenuKnowsTheSdk) {
    std::string text;
    // No manager is started and no menu opened in this test, so the static call has to do without
    // a panel.
    HiddenMenuAdsExtension::AddAdsInfo(text);
    EXPECT_EQ(text, "Mediation: <b>1.0</b>|Audience:<b>Children</b>|Inter delay:<b>0</b>|Banner refresh:<b>30</b>|"
                    "Consent:<b>Undefined</b>\n");
}

}
