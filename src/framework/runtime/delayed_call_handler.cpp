/*
 * Turns a callback and a time into a routine on CoroutineHandler and returns the handle that stops
 * it. Each starter picks a wait in real or game seconds and passes `undestroyable` negated,
 * because the handler asks the opposite question: whether the routine ends with its scene. Invoke
 * alone has a second path, through the NextFrameCall queue.
 */
#include "framework/runtime/delayed_call_handler.h"

#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"

namespace Zelk::DelayedCallHandler {

using Engine::RoutineHandle;

namespace {

void RequireCallback(const Action& callback) {
    if (callback == Action()) throw std::invalid_argument("callback: cannot be empty");
}

Engine::Wait Delay(float seconds, bool realtime) {
    return realtime ? RealSeconds(seconds) : Seconds(seconds);
}

}

RoutineHandle DelayedCall(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

void StopDelayedCall(const RoutineHandle& handle) {
    CoroutineHandler::Stop(handle);
}

RoutineHandle Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.016 s, a time of 0.01 takes this path, as do zero and negative times;
    // `realtime` and `undestroyable` then play no part.
    if (time < Time::delta()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate: cannot be zero");
    return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}
