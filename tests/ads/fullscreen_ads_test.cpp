/*
 * Follows interstitials and rewarded videos from the request to the callbacks, and the scene
 * transitions that wait for them. The tests steer the fixture's network through its errors and
 * read the outcome from the nodes on screen, the log and `heard`, which keeps the callbacks in the
 * order they came. The seconds and frames run between the steps are part of each case, because
 * starting a manager, playing a video and closing an ad take time.
 */
#include "ads_test.h"
#include "engine/platform/application.h"
#include "shell/navigation/base_controller.h"

using namespace Engine;
using namespace Testing;
using namespace testing;
using Zelk::SceneLoader;
using Zelk::ADS::AdTypeFlags;

namespace {

using FullscreenAds = AdsTest;

TEST_F(FullscreenAds, NoneInTheFirstSecondsNorOnLeavingTheMenus) {
    Start();
    GoTo(Scenes::Levels);
    SceneLoader::SwitchToScene(Scenes::MainMenu, 0.1f);
    Run(3);
    // An ad was asked for before there was a manager. That costs a warning but does not hold up
    // the transition.
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Show Interstitial failed: Ads Manager bridge not created")));
    // Without an ad at hand, the checks below that none was shown would prove nothing.
    ASSERT_TRUE(AdsManager::IsInterstitialReady());

    GoTo(Scenes::RateMeScene);
    GoTo(Scenes::Levels);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "");
    EXPECT_EQ(AdMediation::settings().consent, AdSettings::Consent::Denied);
    EXPECT_EQ(AdsManager::current->options().extras.at("advertiserTracking"), "0");
}

TEST_F(FullscreenAds, ATransitionWaitsUntilTheAdClosesOrFails) {
    StartWithManager();
    GoTo(Scenes::Levels);
    GoTo(Scenes::MiniGame2);
    // GoTo has run two seconds, yet the old scene is still current: the switch waits behind the
    // ad.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
    EXPECT_TRUE(IsShown("Interstitial"));
    CloseAd();
    Run(2);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MiniGame2);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "TestAds(sample-1)");

    // An ad that fails to show has nothing to close, so the failure itself must let the transition
    // go on.
    network->showError = "broken";
    GoTo(Scenes::Levels);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Interstitial Ad Failed to Show: broken")));
}

TEST_F(FullscreenAds, TheIntervalHoldsForAdsOnReturningToo) {
    // Set before the manager starts, so the interval already counts for the first return, which
    // comes too early. Ten seconds later the next one shows an ad.
    AdMediation::settings().interstitialInterval = 10;
    StartWithManager();
    const auto leaveAndReturn = [] {
        Application::SetBackground(true);
        Application::SetBackground(false);
        return IsShown("Interstitial");
    };
    EXPECT_FALSE(leaveAndReturn());
    Run(10);
    EXPECT_TRUE(leaveAndReturn());
    RunFrames();
    CloseAd();
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

TEST_F(FullscreenAds, ExactlyOneOutcomeForEachRewardedRequest) {
    const auto request = [&] { return AdsManager::TryShowRewardedVideoAd(Say("won"), Say("lost")); };
    AdsManager::OnRewardedComplete.Add(Say("complete"));
    AdsManager::OnRewardedClosed.Add(Say("closed"));
    Start();
    // A refusal returns false at once, but its callbacks come later: nothing is heard yet, and
    // "lost" and "closed" follow within the next four seconds.
    EXPECT_FALSE(request()) << "there is no manager yet";
    EXPECT_THAT(heard, IsEmpty());
    Run(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("lost", "closed"));

    EXPECT_TRUE(request());
    Run(1);
    // The second request adds its callbacks to the running video. Both requesters hear "won",
    // while "complete" and "closed" come once for the one video.
    EXPECT_TRUE(request()) << "it joins the video";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("already displayed")));
    // Six seconds after the first request the video has played out and its last page is up.
    // Closing from there gives the reward.
    Run(5);
    EXPECT_TRUE(IsShown("Last Page"));
    CloseAd();
    EXPECT_THAT(TakeHeard(), ElementsAre("won", "won", "complete", "closed"));

    request();
    Run(1);
    // Closed after one second, the video is not complete, so the request is lost and "complete"
    // stays silent.
    CloseAd();
    EXPECT_THAT(TakeHeard(), ElementsAre("lost", "closed"));

    network->showError = "broken";
    request();
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("lost", "closed"));
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    // With rewarded ads not enabled, a request is granted without a video: "won" comes within two
    // frames and nothing has to be closed. The network's show error is still set.
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_TRUE(AdsManager::IsRewardedReady());
    EXPECT_TRUE(request());
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("won", "complete", "closed"));
}

TEST_F(FullscreenAds, RefusalsLeaveTheAdOnScreenAlone) {
    StartWithManager();
    AdsManager::OnInterstitialClosed.Add(Say("interstitial closed"));
    AdsManager::OnRewardedClosed.Add(Say("closed"));

    AdsManager::ShowRewardedAd(Say("won"), Say("lost"));
    // Each refused call still reports its own kind as closed, which gives the first two words
    // heard below. The last two, "won" and "closed", come from the video that stayed on screen.
    EXPECT_FALSE(AdsManager::ShowInterstitial());
    EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
    Run(6);
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    CloseAd();
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial closed", "closed", "won", "closed"));

    EXPECT_TRUE(AdsManager::ShowInterstitial());
    // The other way round: the rewarded request is lost and closed at once, and the interstitial
    // remains.
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Say("won"), Say("lost")));
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("lost", "closed"));
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(FullscreenAds, TheGameGoesOnWhenTheNetworkRefusesTheDevice) {
    // The exception must end the attempt to make a manager and no more. The transitions below have
    // no ad to wait for and go through.
    network->onConnect = [] { throw AdsNotSupported("not here"); };
    Start();
    Run(5);
    EXPECT_FALSE(AdsManager::current);
    GoTo(Scenes::MiniGame1);
    GoTo(Scenes::Levels);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
}

TEST_F(FullscreenAds, WithAdsSwitchedOffOnlyThePromotionalManagerServes) {
    AdMediation::settings().managerIds = {"usual", "promo"};
    AdsInterop::SetEnabledAds(AdTypeFlags::None);
    // Set while there is no manager, the muting must still be in the mediation settings once one
    // has started.
    AdsInterop::SetMuteSounds(true);
    StartWithManager();
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    EXPECT_TRUE(AdMediation::settings().muted);
    // This scene has a banner when ads are on, so its absence here is due to the flags.
    GoTo(Scenes::MiniGame1);
    EXPECT_FALSE(IsShown("Test Banner"));

    EXPECT_TRUE(AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::promo));
    RunFrames();
    CloseAd();
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(FullscreenAds, ACombinedChangeOfTheEnabledTypesIsLoggedByTheirNames) {
    StartWithManager();
    AdMediation::settings().debugMode = true;
    // The three types together are logged by name and not as "Everything", which is a value of its
    // own.
    const std::pair<AdTypeFlags, const char*> changes[] = {
        {AdTypeFlags::Small | AdTypeFlags::Interstitial, "Small, Interstitial"},
        {AdTypeFlags::Rewarded, "Rewarded"},
        {AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded, "Small, Interstitial, Rewarded"},
        {AdTypeFlags::Everything, "Everything"},
        {AdTypeFlags::None, "None"},
    };
    for (const auto& [flags, text] : changes) {
        // Invoking the event directly tests the listener that writes the log. EndsWith keeps a
        // longer list from passing for a shorter one that it begins with.
        AdsInterop::OnEnabledAdsChanged.Invoke(flags);
        EXPECT_THAT(log.infos, Contains(EndsWith(fmt::format("Call Enabled Ads Changed to {}", text)))) << text;
    }
}

// Counts its releases. The using declaration makes TransitionRelease callable from the test.
class Releasing final : public BaseController {
public:
    using BaseController::TransitionRelease;
    void Release() override { ++released; }
    int released = 0;
};

TEST_F(FullscreenAds, ASimulatedTransitionReleasesOnceWithOrWithoutAnAd) {
    StartWithManager();
    const auto controller = Node::Create("Game")->Add<Releasing>();
    controller->TransitionRelease();
    Run(3);
    // Three seconds on, the ad is still open and holds the release back. It comes only after the
    // closing.
    EXPECT_EQ(controller->released, 0);
    CloseAd();
    Run(2);
    EXPECT_EQ(controller->released, 1);

    SceneLoader::SimulateTransition(Say("no ad asked for"), false);
    Run(2);
    EXPECT_THAT(heard, SizeIs(1));

    // With no network there is no ad to wait for, so the release must come by itself, and again
    // just once.
    AdMediation::SetNetwork(nullptr);
    controller->TransitionRelease();
    Run(2);
    EXPECT_EQ(controller->released, 2);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
}

}
