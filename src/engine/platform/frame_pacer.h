#pragma once

#include <chrono>

namespace Engine {

/// Holds the game to its sixty ticks a second on any display, and sleeps through what is left of each.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// After a longer stall (a scene load, the background) the game goes on from where it was and does not race.
    static constexpr int mostTicksAtOnce = 6;

    /// Sleeps until a tick is due, and answers how many to run before drawing again.
    int Wait();
    /// The same without the sleep: none when `now` is too early.
    int TicksDueAt(Moment now);

private:
    Moment nextTick;
};

}
