#pragma once

#include "framework/runtime/agent_object.h"

#include <atomic>
#include <mutex>

namespace Zelk {

/// Actions that run on the main thread in the next frame's update. Any thread may queue them.
class NextFrameCall final : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    /// Does nothing when an equal action is queued already.
    static void AddOneTimeCall(Action action);
    /// However often it is asked in a frame, the preferences are saved once, in the next.
    static void SavePrefs();
    static bool Contains(const Action& action);

    /// For the frame loop: makes the agent when something is queued, here, on the main thread. The agent's own
    /// update runs what was queued until then, so what a component queues before it in a frame runs in that frame.
    static void BeginFrame();

private:
    void OnUpdate() override;

    static inline std::recursive_mutex queueLock;
    static inline std::vector<Action> queue;
    /// Lets a frame with nothing queued skip the lock.
    static inline std::atomic<bool> pending = false;
    /// This frame's actions; the main thread's alone.
    static inline std::vector<Action> buffer;
};

}
