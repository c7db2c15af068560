#pragma once

#include "engine/routine/routine.h"

#include <memory>

namespace Engine {

/// A routine that has been started. Harmless to keep, and to stop, after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    /// Whether a routine was ever started into this handle, ended or not.
    bool wasStarted() const { return started; }
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop() const;
    Wait finished() const;

private:
    friend class Scheduler;
    struct Run;

    explicit RoutineHandle(const std::shared_ptr<Run>& run) : run(run), started(true) {}

    std::weak_ptr<Run> run;
    bool started = false;
};

/// Runs routines. Components reach it through `StartRoutine`.
class Scheduler {
public:
    enum class Moment { Frame, FixedStep, EndOfFrame };

    /// Runs the routine up to its first wait now, and the rest as its waits end, for as long as the host lives.
    /// An exception that leaves it is logged and ends it.
    static RoutineHandle Start(const Object& host, Routine routine);

    /// For the frame loop: resumes the routines that are due at this moment.
    static void Resume(Moment moment);
};

}
