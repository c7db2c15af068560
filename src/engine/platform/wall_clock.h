#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// The date and the time zone, for what is measured across runs. Within a run, use Time.
class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;

    static Instant now() { return now_.value_or(std::chrono::system_clock::now()); }
    /// Stops the clock at an instant, until it is set or advanced again.
    static void SetNow(Instant instant) { now_ = instant; }
    static void Advance(Instant::duration span) { now_ = now() + span; }

    /// What local time is ahead of UTC by, at an instant.
    static std::chrono::seconds UtcOffset(Instant instant = now());
    /// Replaces the system's time zone by one with no summer time.
    static void SetUtcOffset(std::chrono::seconds offset) { utcOffset = offset; }

private:
    static inline std::optional<Instant> now_;
    static inline std::optional<std::chrono::seconds> utcOffset;
};

}
