#pragma once

#include "engine/prelude.h"

/// Calls made later. One that is `undestroyable` outlives the scene; none outlives its callback's owner.
namespace Zelk::DelayedCallHandler {

/// After `t` seconds of real time.
Engine::RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);
/// After `t` seconds of game time.
Engine::RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = true);
void StopDelayedCall(const Engine::RoutineHandle& handle);

/// A time shorter than a frame means the next frame, and gives no handle.
Engine::RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
Engine::RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                      bool undestroyable = false);

}
