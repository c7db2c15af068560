/*
 * Runs routines, which are coroutines started on a component, and checks in which frame they go on
 * or end. Notes go into one shared list, stamped with the frame, while the fixture's Run and
 * RunFrames move time forward. The expected numbers rest on 60 frames to a second.
 */
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> story;

void Note(const std::string& what) {
    story.push_back(fmt::format("{}@{}", what, Time::frame()));
}

// Both parameters are taken by value, so they live in the coroutine and outlast the caller's
// temporaries.
Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
}

Routine Spill() {
    co_await NextFrame();
    throw std::runtime_error("spilt");
}

struct Worker : Component {
    // Counts before it waits, so starting it already makes the count 1.
    Routine Count() {
        for (;;) {
            // The routine stops itself here through its own handle, so the handle must be stored
            // before the count gets this far.
            if (++count == stopAt) running.Stop();
            co_await NextFrame();
        }
    }
    void Bump() { ++count; }

    RoutineHandle running;
    int count = 0;
    int stopAt = -1;
};

class Routines : public Testing::EngineTest {
protected:
    static Ref<Worker> NewWorker() { return Node::Create("worker")->Add<Worker>(); }
    const Ref<Worker> host = NewWorker();
};

TEST_F(Routines, EachWaitEndsAtItsOwnMoment) {
    // The lambda object dies with this statement while its coroutine runs on, so it captures
    // nothing.
    host->StartRoutine([]() -> Routine {
        Note("start");
        co_await NoteAfter(Until([] { return true; }), "nested");
        co_await NoteAfter(Seconds(0.5f), "game");
        co_await NoteAfter(EndOfFrame(), "end");
        co_await NoteAfter(FixedStep(), "fixed");
        // Game time stands still from here: the real second still passes, from frame 32 to 92, but
        // the wait after it never ends.
        Time::SetScale(0);
        co_await NoteAfter(RealSeconds(1), "real");
        co_await NoteAfter(Seconds(0.01f), "never");
    }());
    EXPECT_THAT(story, ElementsAre("start@0", "nested@0"));
    Run(5);
    EXPECT_THAT(story, ElementsAre("start@0", "nested@0", "game@30", "end@30", "fixed@32", "real@92"));
}

TEST_F(Routines, OneCanAwaitAnotherThatIsRunning) {
    const RoutineHandle first = host->StartRoutine(NoteAfter(Seconds(1), "first"));
    host->StartRoutine(NoteAfter(first.finished(), "second"));
    Run(2);
    EXPECT_THAT(story, ElementsAre("first@60", "second@60"));
}

TEST_F(Routines, EndByHandleByDeactivationAndWithTheirObject) {
    const auto stopped = NewWorker(), sleeper = NewWorker(), disabled = NewWorker(), guest = NewWorker();
    for (const auto& worker : {stopped, sleeper, disabled}) worker->running = worker->StartRoutine(worker->Count());
    // Runs on the host but uses the guest's members, so it must end with the guest although the
    // host lives on.
    const RoutineHandle lodger = host->StartRoutine(guest->Count());

    stopped->stopAt = 3;
    sleeper->node().SetActive(false);
    // Waking the node does not bring its routine back, so the count stays at 1.
    sleeper->node().SetActive(true);
    // Disabling the component does not stop it: 1 at the start and 9 frames make 10.
    disabled->SetEnabled(false);
    guest->DestroyNow();
    RunFrames(9);
    EXPECT_EQ(stopped->count, 3);
    EXPECT_EQ(sleeper->count, 1);
    EXPECT_EQ(disabled->count, 10);
    EXPECT_FALSE(lodger.isRunning());
}

TEST_F(Routines, AnExceptionClimbsToWhoeverCatchesItOrIsLogged) {
    const RoutineHandle handle = host->StartRoutine([]() -> Routine {
        try {
            co_await Spill();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        // With nothing to catch it, this exception is logged and ends the routine.
        co_await Spill();
        Note("never");
    }());
    RunFrames(5);
    EXPECT_THAT(story, ElementsAre("caught@1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("spilt")));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, InvokesKeepTheirBeatUntilCancelled) {
    host->InvokeRepeating(&Worker::Bump, 1, 0.025f);
    host->Invoke([] { Note("once"); }, 3);
    Run(2);
    // One call at second 1 and 40 more by second 2. Counting the beat from the frame it fell in
    // would stretch it to two frames and give about 31.
    EXPECT_EQ(host->count, 41);
    // Cancels this method alone; the single call still comes at second 3.
    host->CancelInvoke(&Worker::Bump);
    EXPECT_FALSE(host->IsInvoking(&Worker::Bump));
    Run(2);
    EXPECT_EQ(host->count, 41);
    EXPECT_THAT(story, ElementsAre("once@180"));
}

}
