/*
 * Collects actions from any thread under one lock and runs them on the main thread. BeginFrame
 * makes the agent, and the agent's OnUpdate then empties the queue.
 */
#include "framework/runtime/next_frame_call.h"

#include "engine/platform/preferences.h"
#include "framework/runtime/catched_exception.h"

namespace Zelk {

void NextFrameCall::Add(Action action) {
    // Compared, not tested: only the main thread may ask whether an owner lives.
    if (action == Action()) return Log::Error("NextFrameCall Add empty Action");

    const std::scoped_lock lock(queueLock);
    queue.push_back(std::move(action));
    pending = true;
}

void NextFrameCall::AddOneTimeCall(Action action) {
    // Held over both the test and the Add, so that two threads cannot both find the action
    // missing. Both calls lock again, which needs the recursive mutex.
    const std::scoped_lock lock(queueLock);
    if (!Contains(action)) Add(std::move(action));
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&Engine::Preferences::Save);
}

bool NextFrameCall::Contains(const Action& action) {
    const std::scoped_lock lock(queueLock);
    return std::ranges::find(queue, action) != queue.end();
}

void NextFrameCall::BeginFrame() {
    if (pending) CheckAgent();
}

void NextFrameCall::OnUpdate() {
    if (!pending) return;
    {
        const std::scoped_lock lock(queueLock);
        if (queue.empty()) return;
        // Moved out under the lock but run after it, so a slow action holds up no thread that is
        // queueing.
        std::ranges::move(queue, std::back_inserter(buffer));
        queue.clear();
        pending = false;
    }
    // What these actions queue waits for the next frame.
    for (std::size_t i = 0; i < buffer.size(); ++i) Utils::Try("NextFrameCall", buffer[i]);
    buffer.clear();
}

}
