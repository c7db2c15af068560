#pragma once

#include "engine/prelude.h"

#include <algorithm>
#include <cmath>

namespace Orbek::Characters {

/// The cast's walks keep the standing foot in its place at this many units a second, and their runs at the other,
/// when the figure is drawn at its own size.
inline constexpr float walkFootSpeed = 2;
inline constexpr float runFootSpeed = 6.25f;

/// How fast to play a walk or a run so that its feet keep their places on ground that goes by at `groundSpeed`: a
/// figure drawn larger takes longer steps, and one that is hurried steps faster, as fast as a dash asks, since a foot
/// that lags behind the ground skates; only a jump of many units in one frame is held to a pace that still reads as
/// running. For a walk tuned to `footSpeed` as the figure is drawn; standing still, it steps at its slowest.
inline constexpr float fastestStride = 25;
inline float StridePace(float groundSpeed, float footSpeed) {
    return footSpeed > 0 ? std::clamp(groundSpeed / footSpeed, 0.25f, fastestStride) : 1;
}

/// Not moving, or drawn at no size, it plays at its own pace.
inline float StridePace(float groundSpeed, float footSpeed, const Node& figure) {
    const float size = std::abs(figure.scale().x);
    return size > 0 && groundSpeed > 0 ? StridePace(groundSpeed, footSpeed * size) : 1;
}

/// The cast's runs take two steps in this many seconds. At `runStop` into one both feet are high off the ground, so
/// that the blend into standing brings them down on their own places.
inline constexpr float runLength = 0.4f;
inline constexpr float runStop = 0.35f;

/// Where in its cycle to set a run off on a dash of `distance`, paced all the way by `StridePace`, so that it stops
/// at `runStop`, held still as it settles: elsewhere the blend into standing would drag a foot that is down over the
/// ground.
inline float RunSetOff(float distance, const Node& figure) {
    const float size = std::abs(figure.scale().x);
    if (size <= 0) return 0;
    const float setOff = std::fmod(runStop - distance / (runFootSpeed * size), runLength);
    return setOff < 0 ? setOff + runLength : setOff;
}

}
