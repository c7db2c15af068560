/*
 * Tests how queued finger and key events become touch phases and a single pointer, frame by frame.
 * A test queues events itself or through helpers such as Press and Release, then reads the state
 * Input holds for the latest frame. Recording routes show which phases were delivered, and their
 * verdicts decide whether later routes see a touch. The order of pushes and frames matters,
 * because events queued together may be spread over several frames.
 */
#include "engine/platform/application.h"
#include "support/engine_test.h"
#include "support/touching.h"

namespace Testing {
namespace {

using namespace Engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingRoute final : TouchRoute {
    Verdict Receive(const Touch& touch) override {
        phases.push_back(touch.phase);
        return verdict;
    }

    Verdict verdict = Verdict::Pass;
    std::vector<TouchPhase> phases;
};

class InputTest : public EngineTest {
protected:
    static RecordingRoute& AddRoute(TouchRoute::Stage stage) {
        auto route = std::make_unique<RecordingRoute>();
        RecordingRoute& added = *route;
        // Ownership passes to Input here, so the returned reference is good just as long as Input
        // keeps the route.
        Input::AddRoute(stage, std::move(route));
        return added;
    }

    RecordingRoute& last = AddRoute(TouchRoute::Stage::Colliders);
};

TEST_F(InputTest, EveryPhaseIsSeenEvenWhenTheEventsComeAtOnce) {
    using Kind = FingerEvent::Phase;
    InputFeed::Push(FingerEvent{Kind::Down, 0, {10, 10}});
    InputFeed::Push(FingerEvent{Kind::Move, 0, {20, 10}});
    InputFeed::Push(FingerEvent{Kind::Move, 0, {30, 15}});
    InputFeed::Push(FingerEvent{Kind::Up, 0, {30, 15}});
    InputFeed::Push(FingerEvent{Kind::Down, 0, {90, 90}});

    RunFrames();
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
    RunFrames();
    // Both moves fall into one frame and their steps add up: (30, 15) - (10, 10) = (20, 5). The Up
    // waits for the next frame, so that no phase is lost.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(20, 5));
    EXPECT_FALSE(Input::pointerWentDown());
    RunFrames();
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_FALSE(Input::pointerIsDown());
    RunFrames(2);
    EXPECT_THAT(last.phases, ElementsAre(Began, Moved, Ended, Began, Stationary));
}

TEST_F(InputTest, ThePointerStaysWithAMovingFingerButLeavesARestingHand) {
    Press({100, 100});
    Tap({500, 500}, 1);
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 100));
    EXPECT_FALSE(Input::pointerWentUp());

    // A second without movement turns finger 0 into a resting hand, so the next press takes the
    // pointer, which the quick tap above could not.
    Run(1);
    Press({500, 500}, 1);
    EXPECT_TRUE(Input::pointerWentDown());
    Release(0);
    EXPECT_TRUE(Input::pointerIsDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(500, 500));
    Release(1);
    EXPECT_TRUE(Input::pointerWentUp());
    RunFrames();
    EXPECT_FALSE(Input::pointerWentUp());
}

TEST_F(InputTest, AnInterruptThatCutsAFrameShortTakesThePointerWithIt) {
    // A press that starts a change of scene interrupts the input while another finger lifts in the same frame.
    struct Interrupting final : TouchRoute {
        Verdict Receive(const Touch& touch) override {
            if (touch.finger == 0 && touch.phase == Moved) InputFeed::Interrupt();
            return Verdict::Pass;
        }
    };
    Input::AddRoute(TouchRoute::Stage::Colliders, std::make_unique<Interrupting>());
    Press({100, 100});
    Run(1);
    Press({500, 500}, 1);
    ASSERT_EQ(Input::pointer().finger, 1) << "the second finger takes the pointer from a resting hand";

    using Kind = FingerEvent::Phase;
    // Both events wait for the same frame, so finger 0's move interrupts the input while finger
    // 1's lift is still pending.
    InputFeed::Push(FingerEvent{Kind::Move, 0, {150, 100}});
    InputFeed::Push(FingerEvent{Kind::Up, 1, {500, 500}});
    RunFrames();
    EXPECT_FALSE(Input::pointerIsDown()) << "the lift was never delivered, and the pointer is not left down";
    RunFrames(2);
    Press({300, 300}, 2);
    EXPECT_TRUE(Input::pointerWentDown()) << "once both fingers are gone, a new one is the pointer";
    EXPECT_EQ(Input::pointerPosition(), Vec2(300, 300));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultiTouch(false);
    Press({100, 100});
    Press({500, 500}, 1);
    EXPECT_EQ(Input::touchCount(), 1);
    Release(0);
    // Finger 1 was ignored when it came down and stays ignored after finger 0 has left; it takes a
    // lift and a new press to count.
    MoveTo({600, 500}, 0, 1);
    EXPECT_EQ(Input::touchCount(), 0);
    Release(1);
    Press({500, 500}, 1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TheBackgroundCancelsTouchesAndKeys) {
    Press({100, 100});
    InputFeed::Push(KeyEvent{Key::Space, true});
    RunFrames();
    Application::SetBackground(true);
    // No frame runs between the two calls, yet the next one still reports the cancellation, and
    // the later Release adds no further phase.
    Application::SetBackground(false);
    RunFrames();
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_FALSE(Input::KeyIsDown(Key::Space));
    Release();
    EXPECT_THAT(last.phases, ElementsAre(Began, Stationary, Cancelled));
}

TEST_F(InputTest, ASwallowedTouchIsHiddenForLifeAndEndsForThoseWhoSawIt) {
    RecordingRoute& first = AddRoute(TouchRoute::Stage::Interface);
    first.verdict = TouchRoute::Verdict::Swallow;
    Press({100, 100});
    // The verdict given on Began holds for the whole touch, so passing it now does not reveal it
    // to the later route.
    first.verdict = TouchRoute::Verdict::Pass;
    RunFrames();
    EXPECT_FALSE(Input::pointerIsDown());
    Release();
    EXPECT_THAT(first.phases, ElementsAre(Began, Stationary, Ended));
    EXPECT_THAT(last.phases, IsEmpty());

    Press({100, 100});
    // The later route has already seen this touch begin, so it gets Cancelled to close it, and
    // then nothing on the release.
    first.verdict = TouchRoute::Verdict::Swallow;
    RunFrames();
    EXPECT_TRUE(Input::pointerWentUp());
    Release();
    EXPECT_THAT(last.phases, ElementsAre(Began, Cancelled));
}

TEST_F(InputTest, AQuickKeyStrokeAndTypedTextLastOneFrame) {
    InputFeed::Push(KeyEvent{Key::Escape, true});
    InputFeed::Push(KeyEvent{Key::Escape, false});
    // Type runs the frame that delivers the queued input. The key's release is held back one
    // frame, or the stroke would never be seen as down.
    Type("42");
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::typedText(), "42");
    RunFrames();
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_TRUE(Input::KeyWentUp(Key::Escape));
    EXPECT_EQ(Input::typedText(), "");
}

}
}
