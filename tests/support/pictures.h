#pragma once

#include "engine/graphics/bitmap.h"

#include <gtest/gtest.h>

namespace Testing {

/// The same size, and no colour of any pixel more than two steps of 255 apart, as rounding may leave them.
testing::AssertionResult SamePicture(const Engine::Bitmap& seen, const Engine::Bitmap& expected);

}
