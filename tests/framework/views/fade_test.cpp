/*
 * Drives the screen fade on the test clock and checks it by the "FadeScreen" node, by captured
 * pixels and by a trace of letters. Receiver events and completion callbacks write to the trace of
 * one watcher, which the fixture registers before a test body runs, so one string shows both their
 * number and their order. The fade ignores the game's time scale, while the service message above
 * it obeys it.
 */
#include "engine/graphics/frame.h"
#include "engine/input/gestures.h"
#include "engine/input/press_handler.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "framework/views/service_fade.h"
#include "framework/views/service_message.h"
#include "support/framework_test.h"
#include "support/touching.h"

namespace {

using namespace Zelk;
using testing::Each, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

struct Watcher final : IFadeCallbackReceiver, Engine::Object {
    void OnScreenBeganToGetDark() override { trace += 'd', whenDark(); }
    void OnScreenBecameFullyVisible() override { trace += 'v'; }

    std::string trace;
    Action whenDark;
};

struct Toy final : Engine::Component, Engine::PressHandler {
    void OnPressed(const Engine::Touch&) override { ++presses; }
    int presses = 0;
};

class Fade : public Testing::FrameworkTest {
protected:
    Fade() { ServiceFade::AddReceiver(watcher); }

    static float alpha() { return Get<Engine::CanvasGroup>("FadeScreen")->alpha; }
    static bool isOn() { return NodeAt("FadeScreen")->isActive(); }
    Action Mark(char mark) {
        return {&watcher, [this, mark] { watcher.trace += mark; }};
    }

    Watcher watcher;
};

TEST_F(Fade, RunsInRealTimeAndTellsItsReceivers) {
    ServiceFade::AddReceiver(watcher);
    Time::SetScale(0);
    ServiceFade::FadeScreen(1, 0.5f, Mark('1'));
    Run(0.25f);
    EXPECT_NEAR(alpha(), 0.5f, 0.04f);
    Run(0.3f);
    // The target equals the present alpha, so the 5 seconds are skipped, yet 'd' and '2' still
    // arrive at once.
    EXPECT_FALSE(ServiceFade::FadeScreen(1, 5, Mark('2')).wasStarted()) << "it is there already";

    // A duration of 0 finishes inside the call, so no frame has to run before the trace is read.
    // Going from clear to 0.5 adds '4' but neither 'd' nor 'v', and leaves the node inactive.
    ServiceFade::FadeScreen(0, 0, Mark('3'));
    ServiceFade::FadeScreen(0.5f, 0, Mark('4'));
    EXPECT_EQ(watcher.trace, "d1d2v34");
    EXPECT_FALSE(isOn());
    EXPECT_THAT(log.warnings, IsEmpty());
}

// The second fade spreads what is left over its own full second: from 0.5 it is at 0.25 after half
// of it. '1' is delivered at the interruption, ahead of 'v' and '2', and the interruption logs one
// warning.
TEST_F(Fade, AnInterruptedOneCallsBackOnceAndTheNextGoesOnFromThere) {
    ServiceFade::FadeScreen(1, 1, Mark('1'));
    Run(0.5f);
    ServiceFade::FadeScreen(0, 1, Mark('2'));
    EXPECT_NEAR(alpha(), 0.5f, 0.02f);
    Run(0.5f);
    EXPECT_NEAR(alpha(), 0.25f, 0.02f);
    Run(2);
    EXPECT_EQ(watcher.trace, "d1v2");
    EXPECT_THAT(log.warnings, SizeIs(1));
}

TEST_F(Fade, AReceiverMayRemoveItsSuccessorOrThrow) {
    Watcher removed, last;
    ServiceFade::AddReceiver(removed);
    ServiceFade::AddReceiver(last);
    // Both happen while the receivers are being told: the removed one must be skipped although it
    // was registered when the fade began, and the one after it must still hear.
    watcher.whenDark = {&removed, [&] { ServiceFade::RemoveReceiver(removed), throw std::runtime_error("oops"); }};

    ServiceFade::FadeScreen(1, 0);
    EXPECT_EQ(removed.trace, "");
    EXPECT_EQ(last.trace, "d");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ServiceFade runtime_error - oops"));
}

TEST_F(Fade, SwallowsTouchesOnEveryRouteUntilItIsGone) {
    registry().Add<Toy>();
    LoadScene(R"(
nodes:
  - {name: Camera, position: [0, 0, -10], Camera: {}}
  - {name: Toy, Toy: {}, BoxCollider: {size: [2, 2]}}
  - {name: Canvas, Canvas: {sortingOrder: 100}, children: [{name: Button, Image: {}, Button: {}}]}
)");
    int clicks = 0, gestures = 0;
    Get<Engine::Button>("Button")->onClick.Add(&watcher, [&] { ++clicks; });
    Engine::Gestures::OnTouchStart.Add(&watcher, [&] { ++gestures; });
    // One tap can count on three routes: the button, the gesture event and the press handler. The
    // counters are not reset, so the final 1 also proves that no earlier tap got through late.
    const auto tap = [&] {
        Testing::Tap(NodeAt("Toy"));
        return std::array{clicks, gestures, Get<Toy>("Toy")->presses};
    };

    ServiceFade::FadeScreen(1, 0.5f);
    EXPECT_THAT(tap(), Each(0));
    Run(1);
    ServiceFade::FadeScreen(0, 0.5f);
    Run(0.4f);
    EXPECT_THAT(tap(), Each(0));
    Run(0.2f);
    EXPECT_THAT(tap(), Each(1));
}

TEST_F(Fade, LeavesNothingOfTheSceneInSightOnAnyScreen) {
    Engine::Window window({.offscreen = true});
    const auto picture = [&](const char* background) {
        LoadScene(fmt::format("nodes: [{{name: Camera, Camera: {{background: '{}'}}}}]", background));
        RunFrames();
        Engine::DrawList frame;
        Engine::BuildFrame(frame);
        return window.Capture(frame);
    };

    ServiceFade::FadeScreen(1, 0);
    // The shapes are 16:9, 4:3 and 20:9. Red and cyan differ fully in all three channels, so an
    // uncovered strip or a cover that is not quite opaque makes the pictures unequal.
    for (const Engine::Size& size : {Engine::Size(1280, 720), {1024, 768}, {1600, 720}}) {
        Engine::Screen::SetSize(size.x, size.y);
        EXPECT_TRUE(std::ranges::equal(picture("#f00").pixels(), picture("#0ff").pixels())) << size.x;
    }
}

TEST_F(Fade, TheServiceMessageStandsAboveItAndHidesInGameTime) {
    ServiceMessage::Show("first", 1);
    ServiceFade::FadeScreen(1, 0);
    const Ref<Node> message = NodeAt("ServiceMessage");
    EXPECT_GT(message->siblingIndex(), NodeAt("FadeScreen")->siblingIndex());

    ServiceMessage::Show("second", 2);
    // 1.5 seconds outlast the first message's 1, so the second has replaced that countdown. The 5
    // seconds at scale 0 do not count, and 1.5 + 0.6 = 2.1 then passes the 2.
    Run(1.5f);
    Time::SetScale(0);
    Run(5);
    EXPECT_TRUE(message->isActive());
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(message->isActive());
}

}
