#pragma once

#include "engine/core/geometry.h"

namespace Engine {

/// Nine places in a rectangle, for a text or for the items of a layout.
enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// From (0, 0) at the upper left to (1, 1) at the lower right.
inline Vec2 FromUpperLeft(Align align) {
    return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f;
}

}
