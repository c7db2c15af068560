/*
 * Follows scene switches through the loader: cover the screen, ask the offers, load, activate,
 * uncover. Tests start a switch, let time run and look at the current scene, the cover's alpha and
 * the log. Setters called on the returned handler change the transition already started, and a
 * visible ad holds it until the ad closes. Simulated transitions use the same cover but keep the
 * current scene loaded.
 */
#include "framework/ads/ads_interop.h"
#include "scene_loader_test.h"

namespace {

using namespace Zelk;
using namespace Testing;
using ADS::Core::AdsInterop;
using Engine::World;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::Gt, testing::HasSubstr,
    testing::IsEmpty, testing::Lt, testing::Not, testing::SizeIs, testing::StartsWith;

using Transitions = SceneLoaderTest;

TEST_F(Transitions, LaunchReachesTheFirstScene) {
    World::Start();
    EXPECT_EQ(scene(), "InitScene");
    Run(1.3f);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(cover(), 0);
}

TEST_F(Transitions, AClosedGateKeepsTheStartScene) {
    AddContent("ProjectSettings.record.yaml",
               "{type: Zelk.ZelkSettingsData, fields: {static_awake_initialization: false}}");
    settings();
    World::Start();
    Run(2);
    EXPECT_EQ(scene(), "InitScene");
    // Each also matches an empty list, so Not(IsEmpty()) is needed to demand an error at all.
    EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each("SkipAwakeStatic: by Zelk Settings.")));
}

TEST_F(Transitions, RunInOrderBehindTheCoverEvenInAPause) {
    std::vector<std::string> steps;
    const auto note = [&](std::string step) {
        EXPECT_EQ(cover(), 1) << step;
        steps.push_back(step + " in " + scene());
    };
    Loader::OnScreenObscured.Add(this, [&] { note("obscured"); });
    Loader::OnLoadProgressChange.Add(this, [&](float value) { note(fmt::format("{:.2f}", value)); });
    ScriptedOffer::Add(0, [&] { return note("offer"), OfferReply::Skipped; });

    // The fade times checked below hold at scale 0, so the fades run on unscaled time.
    Time::SetScale(0);
    // The lower-case name still finds Game.
    Loader::SwitchToScene("game");
    EXPECT_FALSE(ServiceFade::Instance());
    EXPECT_NEAR(RunUntil([&] { return !steps.empty(); }), 0.52f, 0.02f);
    EXPECT_TRUE(NodeAt("FadeScreen/Loading")->isActive());
    Finish();
    EXPECT_THAT(steps, ElementsAre("obscured in Levels", "offer in Levels", "0.01 in Levels", "0.05 in Levels",
                                   "0.95 in Levels", "1.00 in Game"));

    EXPECT_FALSE(NodeAt("FadeScreen/Loading")->isActive());
    EXPECT_NEAR(RunUntil([] { return !NodeAt("FadeScreen")->isActive(); }), 0.5f, 0.02f);
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Levels");
}

TEST_F(Transitions, ASecondSwitchIsRefusedButOneDuringTheFadeBackIsNot) {
    const auto first = Loader::SwitchToScene("Game");
    // The refused switch answers the handler of the running one, so its setter acts on first.
    EXPECT_TRUE(Loader::SwitchToScene("MainMenu").VisibleLoading(false) == first);
    EXPECT_FALSE(first->visible_loading_ui);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("SceneLoader ► There is still a transition")));
    Finish();
    EXPECT_EQ(scene(), "Game");

    // The loader is free once Finish returns; 0.2 seconds later the half-second fade back is still
    // under way.
    Run(0.2f);
    Go("Levels");
    EXPECT_EQ(scene(), "Levels");
    EXPECT_EQ(cover(), 0);
}

TEST_F(Transitions, NoSceneGivesNoHandlerAndItsSettersDoNothing) {
    // None is refused like an empty name. The empty handler that comes back takes the chained
    // setters and tests false.
    for (const char* target : {"", "None"})
        EXPECT_FALSE(Loader::SwitchToScene(target).FadeColor(Color::red).FadeInDuration(1).AllowSceneActivation());
    EXPECT_FALSE(Loader::IsLoadingLevel());
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(EndsWith("Switch to Null scene is impossible!"))));
}

TEST_F(Transitions, AnUnknownSceneGivesTheFirstSceneAndWithoutThatTheScreenStaysCovered) {
    Go("Nowhere");
    EXPECT_EQ(scene(), "MainMenu");

    // With no first scene to fall back on either, the warning panel comes up and the loader stays
    // busy.
    settings().first_scene_name = "Lost";
    Loader::SwitchToScene("Nowhere");
    Run(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SceneLoader ► First scene Lost are not found."));
    EXPECT_TRUE(NodeAt("WarningPanel")->isActiveInHierarchy());
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_EQ(cover(), 1);
}

TEST_F(Transitions, TakeTheTimeTheyAreGiven) {
    Loader::SwitchToScene("Game", TransitionMethod::None);
    EXPECT_LT(Finish(), 0.1f);
    EXPECT_EQ(cover(), 0);

    Loader::SwitchToScene("Levels", 0.25f).AnimationDuration(3);
    // 0.25 seconds of fade and 3 of animation, plus a frame or so.
    EXPECT_NEAR(Finish(), 3.27f, 0.04f);
}

TEST_F(Transitions, AHeldActivationKeepsTheOldScene) {
    float progress = 0;
    Loader::OnLoadProgressChange.Add(this, [&](float value) { progress = value; });
    const auto transition = Loader::SwitchToScene("Game").AllowSceneActivation(false);
    Run(3);
    EXPECT_EQ(scene(), "Levels");
    // A held load stops short of 1, which is reported once the new scene is active.
    EXPECT_THAT(progress, AllOf(Gt(0.9f), Lt(1.f)));

    transition.AllowSceneActivation();
    Finish();
    EXPECT_EQ(scene(), "Game");
}

TEST_F(Transitions, OneThatIsStoppedLoadsNothing) {
    // Stops once right after the call and once 0.2 seconds into the fade.
    for (const float moment : {0.f, 0.2f}) {
        const auto held = Loader::SwitchToScene("Game");
        Run(moment);
        SceneManagement::TransitionHandler::Stop();
        Run(2);
        EXPECT_EQ(scene(), "Levels");
        EXPECT_FALSE(NodeAt("FadeScreen")->isActive());
    }
}

TEST_F(Transitions, WaitForAnAdOnlyWhileItShows) {
    bool failsAtOnce = false;
    ScriptedOffer::Add(-300, [&] {
        AdsInterop::SetFullscreenAdVisible(true);
        if (failsAtOnce) AdsInterop::SetFullscreenAdVisible(false);
        return OfferReply::ShowWithAds;
    });

    Loader::SwitchToScene("Game");
    Run(2);
    // Reporting a visible ad again doesn't count twice: the one false below lets the switch go on.
    AdsInterop::SetFullscreenAdVisible(true);
    Run(1);
    EXPECT_EQ(scene(), "Levels");
    AdsInterop::SetFullscreenAdVisible(false);
    Finish();
    EXPECT_EQ(scene(), "Game");

    // The ad closes before the offer even answers ShowWithAds, so the switch must look at whether
    // an ad is showing, not wait for one to close.
    failsAtOnce = true;
    Go("Levels");
    EXPECT_EQ(scene(), "Levels");
}

TEST_F(Transitions, ViaEmptyConsultsTheOffersFromTheEmptyScene) {
    std::string consultedIn;
    ScriptedOffer::Add(0, [&] {
        consultedIn = scene();
        AdsInterop::SetFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    });

    Loader::SwitchViaEmpty("Game");
    Run(1);
    // The empty scene goes by the name None, and it is left uncovered while the ad is up.
    EXPECT_EQ(consultedIn, "None");
    EXPECT_EQ(cover(), 0);
    AdsInterop::SetFullscreenAdVisible(false);
    // No frame runs in between: closing the ad puts the cover back at once, before Game loads.
    EXPECT_EQ(cover(), 1);
    Finish();
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Levels");
}

TEST_F(Transitions, ASimulatedOneKeepsTheSceneWaitsForItsAdAndCallsBackWithTheLoaderFree) {
    const Ref<Node> ear = NodeAt("Ear");
    int calls = 0;
    // A call made while the loader was busy would add 100, so a total of 1 means one call with the
    // loader free.
    const Action callback(this, [&] { calls += Loader::IsLoadingLevel() ? 100 : 1; });

    Loader::SimulateTransition(callback, [] { AdsInterop::SetFullscreenAdVisible(true); });
    Run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Get<Engine::Graphic>("FadeScreen")->color, Color::black);
    AdsInterop::SetFullscreenAdVisible(false);
    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ear);
    EXPECT_EQ(cover(), 0);
}

TEST_F(Transitions, ASimulatedOneEndsWhateverItsCallbacksThrow) {
    // Serves as both the ad callback and the final one; both throws are logged, and the transition
    // still goes on to uncover the screen.
    const Action thrower([] { throw std::runtime_error("oops"); });
    Loader::SimulateTransition(thrower, thrower, 0);
    Finish();
    EXPECT_EQ(cover(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("show ads"), HasSubstr("On Screen Changed")));
}

TEST_F(Transitions, ASimulatedOneShowsAnOffersSceneOnTopUntilItCompletes) {
    const auto offer = std::make_shared<RedirectingOffer>();
    Loader::AddOffer(offer);
    const Ref<Node> ear = NodeAt("Ear");
    int calls = 0;

    Loader::SimulateTransition("Levels", Action(this, [&] { ++calls; }));
    Run(2);
    EXPECT_EQ(scene(), "OfferScene");
    // The added scene brings an AudioListener of its own, which is off while the Ear of Levels
    // lives on beneath it.
    EXPECT_FALSE(World::activeScene().root().GetInChildren<Engine::Component>()->isEnabled());
    EXPECT_EQ(cover(), 0);
    EXPECT_TRUE(Loader::IsLoadingLevel());

    offer->OnComplete();
    Finish();
    EXPECT_EQ(scene(), "Levels");
    EXPECT_FALSE(World::FindScene("OfferScene"));
    EXPECT_TRUE(ear);
    EXPECT_EQ(calls, 1);
}

}
