#include "engine/routine/scheduler.h"

#include "engine/core/log.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A started routine, with those it is awaiting stacked above it.
struct RoutineHandle::Run {
    static std::vector<std::shared_ptr<Run>>& All() {
        static auto* runs = new std::vector<std::shared_ptr<Run>>; // Unfinished routines are not unwound at exit.
        return *runs;
    }

    bool isRunning() const { return !stopped && host.isAlive() && !stack.empty() && !stack.front().isOrphaned(); }

    bool IsDue(Scheduler::Moment moment) const {
        if (stack.back().isOrphaned()) return moment == Scheduler::Moment::Frame;

        const Wait& wait = stack.back().wait();
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        if (wait.kind == Wait::Kind::FixedStep) return moment == Scheduler::Moment::FixedStep;
        if (moment != Scheduler::Moment::Frame || Time::frame() == waitingSince) return false;
        if (wait.kind == Wait::Kind::Condition) return wait.condition();
        return wait.kind == Wait::Kind::NextFrame || Time::HasReached(deadline, wait.clock);
    }

    /// Runs until the topmost routine reaches a wait, or all have ended.
    void Advance() {
        std::exception_ptr failure;
        while (isRunning()) {
            try {
                if (!stack.back().Resume(std::exchange(failure, nullptr)))
                    stack.pop_back();
                else if (Routine nested = stack.back().TakeNested())
                    stack.push_back(std::move(nested));
                else
                    return BeginWait(stack.back().wait());
            } catch (...) {
                stack.pop_back();
                if (stack.empty()) throw;
                failure = std::current_exception();
            }
        }
    }

    void BeginWait(const Wait& wait) {
        waitingSince = Time::frame();
        deadline = Time::exact(wait.clock) + wait.seconds;
    }

    /// Innermost first, as a call stack unwinds.
    ~Run() {
        while (!stack.empty()) stack.pop_back();
    }

    Handle host;
    std::vector<Routine> stack;
    std::int64_t waitingSince = 0;
    double deadline = 0;
    bool stopped = false;
};

bool RoutineHandle::isRunning() const {
    const auto held = run.lock();
    return held && held->isRunning();
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock()) held->stopped = true;
}

Wait RoutineHandle::finished() const {
    return Until([handle = *this] { return !handle.isRunning(); });
}

RoutineHandle Scheduler::Start(const Object& host, Routine routine) {
    const auto run = std::make_shared<RoutineHandle::Run>();
    run->host = host.handle();
    run->stack.push_back(std::move(routine));
    RoutineHandle::Run::All().push_back(run);
    Guarded([&] { run->Advance(); });
    return RoutineHandle(run);
}

void Scheduler::Resume(Moment moment) {
    auto& runs = RoutineHandle::Run::All();
    // By index and by copy: a routine may start others, which wait for a later pass.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        const auto run = runs[i];
        const bool sound = Guarded([&] {
            if (run->isRunning() && run->IsDue(moment)) run->Advance();
        });
        if (!sound) run->stopped = true;
    }

    // Ended routines are freed apart from the list, since the destructors of their locals may start more.
    const auto ended = std::stable_partition(runs.begin(), runs.end(), [](auto& run) { return run->isRunning(); });
    const std::vector freed(std::make_move_iterator(ended), std::make_move_iterator(runs.end()));
    runs.erase(ended, runs.end());
}

}
