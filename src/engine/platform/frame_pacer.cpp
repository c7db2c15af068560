/*
 * Turns elapsed steady-clock time into a number of whole ticks, with nextTick as the moment the
 * next one falls due.
 */
#include "engine/platform/frame_pacer.h"

#include "engine/core/time.h"

#include <thread>

namespace Engine {

int FramePacer::Wait() {
    std::this_thread::sleep_until(nextTick);
    return TicksDueAt(std::chrono::steady_clock::now());
}

int FramePacer::TicksDueAt(Moment now) {
    constexpr auto tick = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::ticksPerSecond;
    if (now < nextTick) return 0;
    // When 2.5 ticks late this is 1 + 2 = 3; nextTick then moves on by three ticks, so the spare
    // half is not lost.
    const auto due = 1 + (now - nextTick) / tick;
    if (due > mostTicksAtOnce) {
        nextTick = now + tick;
        return mostTicksAtOnce;
    }
    nextTick += due * tick;
    return static_cast<int>(due);
}

}
