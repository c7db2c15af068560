/*
 * Tests the warning panel and the network prompts built on it. Panels live in the ordered view
 * stack: a newer one hides the older, and one that is closing no longer counts as shown although
 * its node remains until the animation ends. Many checks therefore look at the static state, the
 * node and the reference separately. The network tests run a coroutine that waits for permission
 * to load and answer its prompts with taps.
 */
#include "framework/views/warning_panel.h"

#include "engine/ui/canvas.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/views/network_prompts.h"
#include "framework/views/ordered_views_manager.h"
#include "support/framework_test.h"
#include "support/touching.h"

using namespace Testing;
using namespace Zelk;
using Engine::Device;
using Engine::Reachability;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WarningPanels : public FrameworkTest {
protected:
    /// Of the current panel.
    static Ref<Node> Part(const std::string& path) { return WarningPanel::Instance()->node().Find("Panel/" + path); }
    static std::string message() { return Part("Message")->Get<Engine::Text>()->text; }

    /// As a download does; sets `mayLoad` in the end.
    void StartWaiting(Engine::Wait wait = NetworkReachabilityHandler::WaitAllowLoading()) {
        CoroutineHandler::Start(Download(std::move(wait)));
    }

    // The wait is taken by value so that it lives in the coroutine's frame; a reference would
    // dangle once StartWaiting has returned. `mayLoad` tells that the wait has ended, whatever
    // ended it.
    Routine Download(Engine::Wait wait) {
        mayLoad = false;
        co_await wait;
        mayLoad = true;
    }

    bool mayLoad = false;
};

TEST_F(WarningPanels, TheOlderReturnsOnceTheNewerHasClosedEvenInAPause) {
    Time::SetScale(0);
    const auto first = WarningPanel::Show("First", false);
    const auto second = WarningPanel::Show("Second", false);
    EXPECT_FALSE(first->node().isActive());
    EXPECT_TRUE(Engine::Canvas::Swallows({10, 10}));
    // With a panel already up, this call returns that panel and leaves its text alone.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(), second);
    EXPECT_EQ(message(), "Second");

    // Closing twice must count as once: the older panel returns after one closing time of 0.5
    // seconds, measured in real time as the scale is 0.
    WarningPanel::Hide();
    second->HideMessage();
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_NEAR(RunUntil([&] { return first->node().isActive(); }), 0.5f, 0.02f);
    EXPECT_EQ(WarningPanel::Instance(), first);
    EXPECT_FALSE(second);
    Run(0.6f);
    // A fully opened panel rests at scale 0.6 and not at 1.
    EXPECT_THAT(Part("Message")->parent()->localScale(), IsNear(Vec2(0.6f)));
}

TEST_F(WarningPanels, AClosingPanelThatAnAdUncoversIsShownAndCurrentUntilItGoes) {
    const auto panel = WarningPanel::Show("Closing", false);
    panel->HideMessage();
    EXPECT_FALSE(WarningPanel::Instance());
    OrderedViewsManager::SetVisibility(false);
    EXPECT_FALSE(panel->node().isActive());
    // The closing goes on while the panel is hidden: 0.2 + 0.4 = 0.6 seconds pass its 0.5, so the
    // panel is gone at the end. In between, being uncovered makes it current again.
    Run(0.2f);
    OrderedViewsManager::SetVisibility(true);
    EXPECT_TRUE(panel->node().isActive());
    EXPECT_EQ(WarningPanel::Instance(), panel);
    Run(0.4f);
    EXPECT_FALSE(panel) << "it still goes when its closing is over";
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanels, ACountdownClosesItUnlessItMeansNever) {
    // A delay of 0 or slightly below closes at once, even -9.999, whereas -15 further down leaves
    // the panel up.
    for (const float delay : {1.f, 0.f, -9.999f}) {
        WarningPanel::Show(true)->HideMessage(delay);
        EXPECT_NEAR(RunUntil([] { return !WarningPanel::IsShown(); }), std::max(delay, 0.f), 0.04f);
    }
    WarningPanel::Show(true)->HideMessage(-15);
    Run(20);
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(WarningPanels, TheNoConnectionPictureBlinksAndActsAsAccept) {
    int accepted = 0;
    WarningPanel::ShowNoConnection()->OnAccept({Engine::unowned, [&] { ++accepted; }});
    const auto picture = Part("Picture")->Get<Engine::Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_FALSE(Part("Message")->isActive());
    Run(1);
    // A full second has passed, so the opening is over and the tap below is accepted.
    EXPECT_NEAR(picture->color.a, 0.25f, 0.03f);
    Tap(Part("Picture"));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanels, AKnownProgressStopsTheEndlessOne) {
    const auto panel = WarningPanel::ShowPleaseWait();
    const auto ring = Part("Progress")->Get<Engine::Image>();
    Run(1.25f);
    EXPECT_NEAR(ring->fillAmount, 0.75f, 0.02f);
    // From here the fill must be exactly the given value and the angle must stand still, so both
    // are compared without tolerance after more time has run.
    panel->SetProgress(0.3f);
    const float angle = ring->node().localAngle();
    Run(0.5f);
    EXPECT_EQ(ring->fillAmount, 0.3f);
    EXPECT_EQ(ring->node().localAngle(), angle);
}

TEST_F(WarningPanels, WithoutItsTemplateAPlaceholderTakesEveryCall) {
    // Replaces the template with one that has none of the expected parts; it must be in place
    // before the panel is asked for. The single error comes from SetProgress, so the chained
    // setters stay silent, and the placeholder never enters the view stack.
    AddContent("WarningPanel.template.yaml", "name: Nothing");
    const auto panel = WarningPanel::ShowPleaseWait(false);
    panel->SetTitle("Title").SetToggle("Toggle").SetImage(nullptr, true).OnAccept(nullptr).OnCancel(nullptr);
    EXPECT_FALSE(panel->TryGetToggleValue());
    EXPECT_FALSE(OrderedViewsManager::topNode());
    panel->SetProgress(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Warning Panel progress")));
    WarningPanel::Hide();
    EXPECT_FALSE(panel);
}

TEST_F(WarningPanels, ALoadWaitsBehindAMessageUntilThereIsANetwork) {
    Device::SetReachability(Reachability::NotReachable);
    bool wanted = true, mayShow = false;
    StartWaiting(NetworkReachabilityHandler::WaitAllowLoading([&] { return wanted; }, [&] { return mayShow; }));
    RunFrames(5);
    EXPECT_FALSE(WarningPanel::IsShown());
    mayShow = true;
    RunFrames();
    EXPECT_EQ(message(), "Waiting for network connection");
    // There is still no network here. The wait ends because the load is no longer wanted, and it
    // takes its message away with it.
    wanted = false;
    RunFrames();
    EXPECT_TRUE(mayLoad);
    EXPECT_FALSE(WarningPanel::IsShown());

    StartWaiting();
    RunFrames(5);
    EXPECT_FALSE(mayLoad);
    // Carrier data is enough to end this wait, and no question is asked; the next test turns on
    // the Wi-Fi preference that changes this.
    Device::SetReachability(Reachability::CarrierData);
    RunFrames();
    EXPECT_TRUE(mayLoad);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanels, OnMobileDataThePlayerIsAskedOnce) {
    Device::SetReachability(Reachability::CarrierData);
    struct Case {
        std::vector<std::string> taps;
        bool loads;
    };
    // Cancel declines the advice and loads. Accept alone keeps to Wi-Fi, so the load goes on
    // waiting, while ticking the choice before Accept lets it through. The waiting case is last
    // because its coroutine is still suspended at the end and shares `mayLoad` with the others.
    for (const Case& each :
         {Case{{"Buttons/Cancel"}, true}, {{"Choice", "Buttons/Accept"}, true}, {{"Buttons/Accept"}, false}}) {
        // Set anew in each round, so that an earlier answer cannot decide the next one.
        NetworkReachabilityHandler::isUseWiFiOnly = true;
        StartWaiting();
        EXPECT_FALSE(WarningPanel::IsShown());
        RunFrames();
        EXPECT_EQ(message(), "Recommended to use WiFi only");
        Run(0.6f);
        for (const std::string& part : each.taps) Tap(Part(part));
        Run(1);
        EXPECT_EQ(mayLoad, each.loads) << each.taps.front();
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

TEST_F(WarningPanels, ThePlugShowsWhileOffline) {
    LoadScene(R"(
nodes:
- {name: Plug, Zelk.Utility.NoInternetPlug: {plug: Sign}, children: [{name: Sign}]}
- {name: Idle, Zelk.Utility.NoInternetPlug: {plug: Unused, forAssetBundlesOnly: true}, children: [{name: Unused}]})");
    EXPECT_FALSE(NodeAt("Sign")->isActive());
    EXPECT_TRUE(NodeAt("Unused")->isActive());
    Device::SetReachability(Reachability::NotReachable);
    // The plug notices the lost connection about a second later, not in the same frame.
    EXPECT_NEAR(RunUntil([] { return NodeAt("Sign")->isActive(); }), 1, 0.04f);
}

}
