/*
 * Checks that references, delegates and events notice when an object dies. Counter's total shows
 * which calls reached it and with what amount, and owners are destroyed midway to see that nothing
 * calls them afterwards.
 */
#include "engine/core/event.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

void Nothing(int) {}

TEST(Ref, EmptiesWithItsTargetEvenWhenTheSlotIsUsedAgain) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    const Ref<Object> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    first.reset();
    const Counter second;
    // The new object sits in the slot that ref still names, so ref has to tell the two apart by
    // more than the slot.
    EXPECT_EQ(second.handle().slot, ref.handle().slot);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Bump(), EmptyRefError);
}

TEST(Object, CountsTheLivingAlsoOnceASlotIsUsedAgain) {
    const std::size_t before = Object::liveCount();
    auto first = std::make_unique<Counter>();
    {
        const Counter second;
        EXPECT_EQ(Object::liveCount(), before + 2);
    }
    first.reset();
    const Counter third;
    EXPECT_EQ(Object::liveCount(), before + 1);
}

TEST(Delegate, IsEqualByOwnerAndFunction) {
    using Handler = Delegate<int>;
    Counter a, b;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(Ref(a), &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    // Bump takes no argument, yet a delegate with an int accepts it.
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Bump));
    EXPECT_EQ(Handler(&Nothing), Handler(&Nothing));

    // One lambda expression gives one type, so only the captured amount sets these two apart.
    const auto adding = [&a](int amount) { return Handler(&a, [&a, amount] { a.Add(amount); }); };
    EXPECT_NE(adding(1), adding(2));
}

TEST(Delegate, RefusesCapturesWithoutAnOwner) {
    int captured = 0;
    const auto lambda = [&captured] { ++captured; };
    static_assert(!std::is_constructible_v<Action, decltype(lambda)>);
    Action(unowned, lambda)();
    EXPECT_EQ(captured, 1);
}

TEST(Event, RaisesOverASnapshotAndSkipsDestroyedOwners) {
    Event<int> event;
    Counter removed, added;
    auto doomed = std::make_unique<Counter>();
    bool doomedRan = false;

    event.Add(unowned, [&] {
        event.Remove(&removed, &Counter::Add);
        // Added during the first raise, it hears only the second, hence 10 and not 11; removed is
        // still in the first raise's snapshot, hence 1. From then on doomed is empty, so this runs
        // once.
        if (doomed) event.Add(&added, &Counter::Add);
        doomed.reset();
    });
    event.Add(&removed, &Counter::Add);
    event.Add(doomed.get(), [&] { doomedRan = true; });

    event(1);
    event(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
    EXPECT_FALSE(doomedRan);
}

TEST(Event, AGuardedRaiseLogsAndGoesOn) {
    Testing::LogCapture log;
    Event<> event;
    Counter counter;
    event.Add([] { throw std::runtime_error("spilt"); });
    event.Add(&counter, &Counter::Bump);

    // The plain raise stops at the throwing listener, so the one Bump comes from the guarded
    // raise.
    EXPECT_THROW(event(), std::runtime_error);
    event.RaiseGuarded();
    EXPECT_EQ(counter.total, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("spilt")));
}

}
