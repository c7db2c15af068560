#pragma once

#include "engine/graphics/bitmap.h"

#include <gtest/gtest.h>

namespace Testing {

/// How far apart, in steps of 255, rounding may leave a colour of two pictures that are the same: under 2 %. Without a
/// graphics card, a tile of the screen that only upright rectangles reach is drawn by a quicker path of the
/// rasteriser, whose filter rounds by up to five steps otherwise than its triangles do, so the same sprite comes out a
/// little apart by what else is drawn near it. A sample taken from the wrong pixel differs by tens of steps.
inline constexpr int roundingSteps = 5;

/// The same size, and no colour of any pixel more than `roundingSteps` apart.
testing::AssertionResult SamePicture(const Engine::Bitmap& seen, const Engine::Bitmap& expected);

}
