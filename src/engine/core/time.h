#pragma once

#include <cstdint>

namespace Engine {

/// Game time follows the time scale and stops in a pause; real time does not.
enum class Clock { Game, Real };

/// The one clock. It moves in whole ticks, whatever the display does, so a run can be repeated exactly.
class Time {
public:
    static constexpr int ticksPerSecond = 60;
    static constexpr float fixedStep = 0.02f;

    /// Seconds since the program started.
    static float now(Clock clock = Clock::Game) { return static_cast<float>(exact(clock)); }
    static float realNow() { return now(Clock::Real); }
    /// The same without the rounding that a float suffers in a long run; deadlines are kept in this.
    static double exact(Clock clock) { return clock == Clock::Game ? game : real; }
    /// Whether a deadline has come. Forgives rounding, so that half a second is thirty ticks and not thirty-one.
    static bool HasReached(double deadline, Clock clock) { return exact(clock) + tolerance >= deadline; }

    /// The length of this frame in seconds; inside a fixed step, of that step.
    static float delta(Clock clock = Clock::Game);
    static float realDelta() { return delta(Clock::Real); }

    static std::int64_t frame() { return frame_; }

    static float scale() { return scale_; }
    /// Takes effect from the next frame. At 0 game time and the fixed steps stop.
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    /// For the frame loop: begins the next frame.
    static void Tick();
    /// For the frame loop: true while this frame still owes a fixed step, which then counts as begun.
    static bool NextFixedStep();

    static constexpr double tolerance = 1e-5;

private:
    static inline double game = 0;
    static inline double real = 0;
    static inline std::int64_t frame_ = 0;
    static inline std::int64_t fixedSteps = 0;
    static inline bool inFixedStep = false;
    static inline float scale_ = 1;
    static inline float frameScale = 1;
};

}
