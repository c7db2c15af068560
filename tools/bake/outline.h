#pragma once

#include "bake/bitmap.h"

namespace Bake {

using Polygon = std::vector<glm::dvec2>;

/// A simplified polygon round each island of solid ink, in pixels, counter-clockwise as seen on screen, the largest
/// first. Holes and specks are left out; a bitmap with no solid ink gets its rectangle.
std::vector<Polygon> TraceOutline(const Bitmap& bitmap);

}
