#pragma once

#include <cmath>

namespace Zelk::Audio {

/// One step of a fade. It takes along what rounding has left over, or five steps of 0.2 would not get from 1 to 0.
inline float StepVolume(float volume, float target, float step) {
    constexpr float rounding = 1e-5f;
    const float distance = target - volume;
    return std::abs(distance) <= step + rounding ? target : volume + std::copysign(step, distance);
}

}
