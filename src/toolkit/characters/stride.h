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
/// figure drawn larger takes longer steps, and one that is hurried steps faster.
/// For a walk tuned to `footSpeed` as the figure is drawn; standing still, it steps at its slowest.
inline float StridePace(float groundSpeed, float footSpeed) {
    return footSpeed > 0 ? std::clamp(groundSpeed / footSpeed, 0.25f, 3.f) : 1;
}

/// Not moving, or drawn at no size, it plays at its own pace.
inline float StridePace(float groundSpeed, float footSpeed, const Node& figure) {
    const float size = std::abs(figure.scale().x);
    return size > 0 && groundSpeed > 0 ? StridePace(groundSpeed, footSpeed * size) : 1;
}

}
