/*
 * Moves a component through its life and keeps the routines and delayed calls it has started. Sync
 * compares the wanted state with the flags and calls the hooks that close the gap. Destruction
 * marks the component as dying, lets Sync disable it, tells OnDestroy and finally has the node
 * discard it. Delayed calls are themselves routines, run by the scheduler with this component as
 * host.
 */
#include "engine/scene/component.h"

#include "engine/core/names.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

Routine CallLater(Action action, float delay, float interval) {
    // Due times are added up rather than measured from the last call, so late frames cause no
    // drift. With an interval of 0.5, a call due at 11 but made at 11.02 is followed by a wait of
    // 0.48.
    double due = Time::exact(Clock::Game) + delay;
    do {
        co_await Seconds(static_cast<float>(due - Time::exact(Clock::Game)));
        Guarded(action);
        due += interval;
    } while (interval > 0);
}

}

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before creation only the switch is recorded; Sync reads it once the node is active.
    if (created) Sync();
}

void Component::Destroy(float delay) {
    if (delay > 0) {
        Scheduler::Start(*this, CallLater(Action(this, [this] { Destroy(); }), delay, 0));
        return;
    }
    // Set at once, so that Sync will not enable the component during the rest of the frame.
    doomed = true;
    FrameLoop::AtEndOfFrame(Action(this, &Component::DestroyNow));
}

void Component::DestroyNow() {
    // A hook called below, or a destruction queued earlier, may ask again; only the first request
    // goes through.
    if (std::exchange(dying, true)) return;
    Sync();
    TellDestroyed();
    node().Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node().isActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive node", node().path());
        return {};
    }
    const RoutineHandle handle = Scheduler::Start(*this, std::move(routine));
    // That step ran inside Start, before the handle was in `routines`, so StopAllRoutines could
    // not reach it.
    if (!node().isActiveInHierarchy()) handle.Stop(); // Its first step switched the node off.
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.isRunning(); });
    routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

RoutineHandle Component::Schedule(Action action, float delay, float interval) {
    std::erase_if(invocations, [](const Invocation& each) { return !each.timer.isRunning(); });
    invocations.push_back({action, Scheduler::Start(*this, CallLater(action, delay, interval))});
    return invocations.back().timer;
}

void Component::CancelInvoke() {
    for (const Invocation& invocation : invocations) invocation.timer.Stop();
}

void Component::Unschedule(const Action& action) {
    for (const Invocation& invocation : invocations)
        if (invocation.action == action) invocation.timer.Stop();
}

bool Component::IsScheduled(const Action& action) const {
    return std::ranges::any_of(invocations,
                               [&](auto& each) { return each.action == action && each.timer.isRunning(); });
}

void Component::Tell(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        Report(exception);
    }
}

void Component::Report(const std::exception& exception) const {
    Log::Exception(exception, fmt::format("{} on {}", TypeName(typeid(*this)), node().path()));
}

// Every hook may change the state again, so each step looks afresh.
void Component::Sync() {
    if (!created && !dying && node().isActiveInHierarchy()) {
        created = true;
        Tell(&Component::OnCreate);
    }

    const bool wanted = enabled && !dying && node().isActiveInHierarchy();
    if (wanted && !live && !isDoomed()) {
        // Set before the hook, so that an OnEnable which switches the component off finds it live
        // and gets its OnDisable.
        live = true;
        FrameLoop::Enlist(*this);
        Tell(&Component::OnEnable);
    } else if (!wanted && live) {
        live = false;
        for (const Action& farewell : std::exchange(farewells, {})) farewell();
        Tell(&Component::OnDisable);
    }
    // Tied to the node alone: switching off just the component leaves its routines running, and
    // pending invokes are not touched in either case.
    if (!node().isActiveInHierarchy()) StopAllRoutines();
}

void Component::TellDestroyed() {
    dying = true;
    if (std::exchange(created, false)) Tell(&Component::OnDestroy);
}

bool Component::isDoomed() const {
    return doomed || node().isDoomed();
}

}
