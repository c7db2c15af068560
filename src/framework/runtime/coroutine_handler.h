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
    /// Calls back after the routine.
    static Engine::RoutineHandle Start(Routine instruction, Action callback, bool bindOnScene = true);
    /// The routine of a wait and its callback, not started.
    static Routine InstructionCallback(Engine::Wait instruction, Action callback, bool repeating);

    static void Stop(const Engine::RoutineHandle& handle) { handle.Stop(); }
    static void StopAllOnScene();

private:
    /// The host of the routines that end with their scene.
    class ForThisScene final : public Component {};

    static inline Ref<ForThisScene> sceneHost;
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
