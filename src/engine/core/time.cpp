/*
 * Advances both clocks one tick per frame, then grants fixed steps until they catch up with game
 * time.
 */
#include "engine/core/time.h"

namespace Engine {

namespace {

constexpr double tick = 1.0 / Time::ticksPerSecond;
constexpr double fixedStepsPerSecond = 50;

}

float Time::delta(Clock clock) {
    if (inFixedStep) return fixedStep;
    return static_cast<float>(clock == Clock::Game ? tick * frameScale : tick);
}

void Time::Tick() {
    frameScale = scale_;
    real = static_cast<double>(++frame_) * tick;
    game += tick * frameScale;
}

bool Time::NextFixedStep() {
    // The closing call that answers false also returns `delta` to frame length, so callers must
    // loop until then.
    inFixedStep = HasReached(static_cast<double>(fixedSteps + 1) / fixedStepsPerSecond, Clock::Game);
    if (inFixedStep) ++fixedSteps;
    return inFixedStep;
}

}
