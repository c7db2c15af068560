#pragma once

#include "framework/runtime/agent_object.h"

namespace Zelk {

/// Runs routines that have no component of their own: for the whole run, or bound to the active scene.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    static Engine::RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static Engine::RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }

    /// Calls back after the wait; when `repeating`, again and again for as long as the callback's owner lives.
    static Engine::RoutineHandle Start(Engine::Wait instruction, Action callback, bool bindOnScene = true,
                                       bool repeating = false);
    /// Calls back after the routine. A routine runs once: one that is to be waited for again is given as its maker.
    static Engine::RoutineHandle Start(Routine instruction, Action callback, bool bindOnScene = true);
    /// Makes a routine afresh each time it is waited for.
    using RoutineMaker = std::function<Routine()>;
    /// Calls back after the routine that `instruction` makes; when `repeating`, makes it again and again.
    static Engine::RoutineHandle Start(RoutineMaker instruction, Action callback, bool bindOnScene = true,
                                       bool repeating = false);
    /// The routine of a wait and its callback, not started.
    static Routine InstructionCallback(Engine::Wait instruction, Action callback, bool repeating);
    static Routine InstructionCallback(RoutineMaker instruction, Action callback, bool repeating);

    static void Stop(const Engine::RoutineHandle& handle) { handle.Stop(); }
    /// Stops the routine that was started by `Start` under this name (`Routine::id`), on either host.
    static void Stop(Routine::Id routine);
    static void StopAllOnScene();

private:
    /// The host of the routines that end with their scene.
    class ForThisScene final : public Component {};

    static inline Ref<ForThisScene> sceneHost;
    /// The routines started here that may still run, by name.
    static inline std::vector<std::pair<Routine::Id, Engine::RoutineHandle>> started;
};

namespace CoroutineExtensions {

inline void Kill(const Engine::RoutineHandle& handle) {
    CoroutineHandler::Stop(handle);
}

/// Calls back once a running routine has ended.
inline Engine::RoutineHandle OnComplete(const Engine::RoutineHandle& target, Action complete, bool bindOnScene = true) {
    return CoroutineHandler::Start(target.finished(), std::move(complete), bindOnScene);
}

}

}
