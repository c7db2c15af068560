/*
 * Exercises the framework's deferred and repeated work: events, the next-frame queue, delayed
 * calls and routines, along with agents, saved preferences and a typed buffer. Callbacks append a
 * character to the fixture's trace, so one string records what ran and in what order. The tests
 * queue work, let frames or seconds pass and compare the trace; what a callback throws ends up in
 * the log.
 */
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/runtime/application_event_agent.h"
#include "framework/runtime/buffer_manager.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "support/framework_test.h"

#include <thread>

namespace {

using namespace Zelk;
using Engine::Files;
using Engine::Preferences;
using Engine::World;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::SizeIs, testing::StartsWith;

class Runtime : public Testing::FrameworkTest {
public:
    /// A callback that writes its mark in the trace.
    Action Mark(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }
    Action Thrower() {
        return {this, [this] { trace += '!', throw std::runtime_error("oops"); }};
    }

    std::string trace;
};

struct Lamp final : AgentObject<Lamp> {};

/// Queues an action when it starts and in its first update, each of which notes the frame in which it runs.
struct Queuer final : Engine::Component {
    void OnStart() override { Queue(ranAfterStart); }
    void OnUpdate() override {
        // The comma keeps both steps under the if, so the frame is noted for the one update that
        // queued.
        if (std::exchange(first, false)) Queue(ranAfterUpdate), queuedInUpdate = Time::frame();
    }
    void Queue(std::int64_t& ran) {
        // Runs for both queued actions but keeps the frame of the first; zero means not yet set.
        queuedAtStart = queuedAtStart ? queuedAtStart : Time::frame();
        NextFrameCall::Add({this, [&ran] { ran = Time::frame(); }});
    }

    bool first = true;
    std::int64_t queuedAtStart = 0, queuedInUpdate = 0, ranAfterStart = 0, ranAfterUpdate = 0;
};

// The trace is taken by reference and must outlive the routine. A mark comes after its half
// second, so two ticks take one second.
Routine Ticks(std::string& trace, char mark, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(0.5f);
        trace += mark;
    }
}

TEST_F(Runtime, AnEventHoldsAHandlerOnceAndDropsOneThatThrows) {
    SafeEvent<> event;
    const Action a = Mark('a');
    // Adding a again changes nothing, so the first Invoke gives "a!b". The thrower is then gone,
    // and the second gives "ab".
    for (const Action& handler : {a, Thrower(), a, Mark('b')}) event.Add(handler);

    event.Invoke();
    event.Invoke();
    EXPECT_EQ(trace, "a!bab");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SafeEvent runtime_error - oops"));
}

TEST_F(Runtime, AnEventSurvivesHandlersThatEditIt) {
    SafeEvent<> event;
    const Action successor = Mark('x');
    const Action last(this, [&] { trace += 'l', event.Add(Mark('n')); });
    // Three handlers are listed when Invoke begins. This one takes x out and appends l, so l still
    // falls within the three and runs in the same pass, while n becomes a fourth and waits.
    event.Add(this, [&] { event.Remove(successor), event.Add(last); });
    event.Add(successor);
    event.Add(Mark('b'));

    event.Invoke();
    EXPECT_EQ(trace, "bl") << "the removed one is skipped, and what the last one adds waits";
    EXPECT_EQ(event.Count(), 4);
}

TEST_F(Runtime, InvokeAndClearKeepsOnlyWhatSubscribedMeanwhile) {
    SafeEvent<> event(Thrower());
    event.Add(this, [&] { event.Add(Mark('n')); });

    // Both first handlers run and are cleared, but n, added during the call, stays for the next
    // one. That call empties the event, which then tests false.
    event.InvokeAndClear();
    EXPECT_EQ(trace, "!");
    event.InvokeAndClear();
    EXPECT_EQ(trace, "!n");
    EXPECT_FALSE(event);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(Runtime, QueuedActionsRunInTheNextFrame) {
    const Action a = Mark('a'), once = Mark('o');
    // Add queues the same action three times, AddOneTimeCall just once while it is waiting, which
    // gives a, o, a, a.
    for (int i = 0; i < 3; ++i) NextFrameCall::Add(a), NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::Add(Thrower());
    NextFrameCall::Add({this, [this] { NextFrameCall::Add(Mark('n')); }});
    NextFrameCall::Add(nullptr);
    EXPECT_EQ(trace, "");

    RunFrames();
    EXPECT_EQ(trace, "aoaa!");
    RunFrames();
    EXPECT_EQ(trace, "aoaa!n");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("NextFrameCall Add empty Action", "NextFrameCall runtime_error - oops"));
}

TEST_F(Runtime, TheQueueRunsInItsAgentsUpdateWithWhatWasQueuedBefore) {
    // Makes the agent exist before the Queuer does; the order of their updates rests on that.
    NextFrameCall::Add(Mark('a'));
    RunFrames();
    ASSERT_TRUE(NextFrameCall::Instance());

    // Its start comes before every update of the frame, the agent's too; its update after the agent's.
    const Ref<Queuer> queuer = Node::Create("Queuer")->Add<Queuer>();
    RunFrames(3);
    EXPECT_EQ(queuer->ranAfterStart, queuer->queuedAtStart) << "in the frame in which it was queued";
    EXPECT_EQ(queuer->ranAfterUpdate, queuer->queuedInUpdate + 1) << "the agent had run that frame's queue";
}

TEST_F(Runtime, AnotherThreadQueuesWithoutTouchingTheScene) {
    std::thread([action = Mark('t')] { NextFrameCall::Add(action); }).join();
    EXPECT_FALSE(NextFrameCall::Instance());
    RunFrames();
    EXPECT_EQ(trace, "t");
}

TEST_F(Runtime, PreferencesAreSavedInTheNextFrameAndAfterTheQuitHandlers) {
    Preferences::SetInt("stars", 1);
    NextFrameCall::SavePrefs();
    EXPECT_FALSE(Files::Exists(Preferences::file()));
    RunFrames();
    EXPECT_TRUE(Files::Exists(Preferences::file()));

    ApplicationEventAgent::OnPause.Add(this, [this](bool paused) { trace += paused ? 'p' : 'r'; });
    // Sets the value without saving it. Reload then reads the file, so finding 2 there shows that
    // the save on quitting follows this handler.
    ApplicationEventAgent::OnQuit.Add(this, [] { Preferences::SetInt("stars", 2); });
    Engine::Application::SetBackground(true);
    Engine::Application::SetBackground(false);
    Engine::Application::OnQuit();
    Preferences::Reload();
    EXPECT_EQ(trace, "pr");
    EXPECT_EQ(Preferences::GetInt("stars"), 2);
}

TEST_F(Runtime, OnlyUndestroyableCallsOutliveTheSceneAndOnlyRealTimeOnesAPause) {
    LoadScene("nodes: []");
    // With these arguments this call and the repeating one belong to the scene, and the reload
    // ends them before an x is written.
    DelayedCallHandler::DelayedCall(Mark('x'), 1, false);
    DelayedCallHandler::InvokeRepeating(Mark('x'), 1, true);
    DelayedCallHandler::DelayedCall(Mark('r'), 1);
    DelayedCallHandler::DelayedCallScaled(Mark('g'), 0.5f);
    DelayedCallHandler::StopDelayedCall(DelayedCallHandler::DelayedCall(Mark('x'), 1));
    World::Reload();

    Time::SetScale(0);
    Run(2);
    EXPECT_EQ(trace, "r");
    Time::SetScale(1);
    // None of g's half second passed during the pause, so it now runs at 0.5 and s at 0.75.
    DelayedCallHandler::Invoke(Mark('s'), 0.75f);
    Run(1);
    EXPECT_EQ(trace, "rgs");
}

TEST_F(Runtime, ACallShorterThanAFrameIsQueuedButDiesWithItsOwner) {
    const Ref<Node> owner = Node::Create("Owner");
    // A delay of 0 starts no routine: the action waits for the next frame, and the returned handle
    // says it was not started.
    EXPECT_FALSE(DelayedCallHandler::Invoke(Mark('a'), 0).wasStarted());
    DelayedCallHandler::Invoke({owner, [this] { trace += 'x'; }}, 0);
    owner->DestroyNow();
    RunFrames();
    EXPECT_EQ(trace, "a");
}

TEST_F(Runtime, ARepeatingCallGoesOnAfterThrowing) {
    const auto repeating = DelayedCallHandler::InvokeRepeating(Thrower(), 0.5f);
    // Being stopped counts as completing. The watcher has to survive StopAllOnScene itself, or it
    // could not write c when the call it waits for ends.
    CoroutineExtensions::OnComplete(repeating, Mark('c'), false);
    Run(1.6f);
    CoroutineHandler::StopAllOnScene();
    Run(1);
    EXPECT_EQ(trace, "!!!c");
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("CoroutineHandler "))));

    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Mark('x'), 0), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);
}

TEST_F(Runtime, ARoutineIsStoppedByItsNameOnEitherHost) {
    for (const bool onScene : {false, true}) {
        trace.clear();
        Routine stopped = Ticks(trace, 's', 4), kept = Ticks(trace, 'k', 4);
        const Routine::Id id = stopped.id();
        CoroutineHandler::Start(std::move(stopped), onScene);
        CoroutineHandler::Start(std::move(kept), onScene);
        Run(0.75f);
        CoroutineHandler::Stop(id);
        // An empty id stops nothing, so k goes on to its four marks, while s ended after the one
        // at 0.5 seconds.
        CoroutineHandler::Stop(Routine::Id());
        Run(2);
        EXPECT_EQ(trace, "skkkk") << (onScene ? "on the scene's host" : "on the lasting host");
    }
}

TEST_F(Runtime, ARoutineThatIsWaitedForAgainIsMadeAfresh) {
    int made = 0;
    const auto maker = [&] { return ++made, Ticks(trace, 't', 1); };
    const auto repeating = CoroutineHandler::Start(maker, Mark('c'), true, true);
    // A round takes half a second, so 1.6 seconds hold three of them, with c after each t.
    Run(1.6f);
    EXPECT_EQ(trace, "tctctc");
    EXPECT_EQ(made, 4) << "the fourth is under way";
    CoroutineHandler::Stop(repeating);

    trace.clear();
    CoroutineHandler::Start(maker, Mark('o'), false);
    // With no co_await in it this is a plain function, so it throws when the maker is called, not
    // while a routine runs.
    const auto failing = []() -> Routine { throw std::runtime_error("no routine"); };
    CoroutineHandler::Start(CoroutineHandler::RoutineMaker(failing), Mark('f'), false, true);
    RunFrames(60);
    EXPECT_EQ(std::ranges::count(trace, 't'), 1);
    EXPECT_EQ(std::ranges::count(trace, 'o'), 1) << "not repeating";
    EXPECT_EQ(std::ranges::count(trace, 'f'), 60) << "what a maker that fails gives is waited for a frame";
}

TEST_F(Runtime, ThereIsOneAgentOfAKindAndItOutlivesScenes) {
    EXPECT_FALSE(Lamp::CheckUIAgent("Nowhere"));
    EXPECT_THAT(log.warnings, ElementsAre("Lamp: Prefab not found to path Nowhere"));

    Lamp::CheckAgent();
    const Ref<Lamp> first = Lamp::Instance();
    const Ref<Node> other = Node::Create("Other");
    // A second Lamp is gone after a frame, while the attempt to destroy the first one's node is
    // refused with an error.
    other->Add<Lamp>();
    Lamp::Destroy(first->node());
    RunFrames();
    EXPECT_FALSE(other->Get<Lamp>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));

    LoadScene("nodes: []");
    EXPECT_TRUE(first && first == Lamp::Instance());
}

TEST_F(Runtime, TheBufferAnswersOnlyValuesOfTheTypeAskedFor) {
    BufferManager::SetVar("k", std::string("text"));
    // The text under k isn't an int, so the fallback 7 comes back and the stored value stays. A
    // removed key gives an empty string.
    EXPECT_EQ(BufferManager::GetVar<int>("k", 7), 7);
    EXPECT_EQ(BufferManager::GetVar<std::string>("k"), "text");
    BufferManager::RemoveVar("k");
    EXPECT_EQ(BufferManager::GetVar<std::string>("k"), "");
}

}
