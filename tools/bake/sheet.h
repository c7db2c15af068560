#pragma once

#include "bake/bitmap.h"

#include <array>

namespace Bake {

/// Baked pixels for one SVG px: the standard camera shows 1000 px of height on a screen of 1080.
constexpr double normalDensity = 1.08;

/// A rectangle in SVG px from a sprite's pivot, y down.
struct Box {
    glm::dvec2 corner{0};
    glm::dvec2 size{0};
};

/// One top-level group of a sheet, drawn.
struct SheetSprite {
    std::string name;
    Bitmap bitmap;
    Box box;                        ///< What the bitmap covers.
    bool boxed = false;             ///< The box is the artist's, so the ink may run right up to its edges.
    std::array<double, 4> border{}; ///< Nine-slice insets in SVG px: left, top, right, bottom.
};

/// Draws every sprite of an SVG sheet. Throws std::runtime_error, led by "file:line:".
std::vector<SheetSprite> DrawSheet(const std::string& svg, const std::string& fileName);

}
