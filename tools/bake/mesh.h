#pragma once

#include "bake/bitmap.h"

namespace Bake {

/// How far from its ink, in pixels of the full-size page, a sprite is drawn: the filtering of a page kept at a half and
/// its reductions to a half and a quarter of that reach about so far. The game knows it from the sheet.
constexpr int meshReach = 8;

/// Triangles over the part of a sprite that its ink, filtered, can reach, so that its empty parts and holes are not
/// drawn. Points are in pixels from the bitmap's top left and may lie up to `margin` beyond it, where the drawn
/// rectangle ends. Triangles meet only at shared corners, so that no pixel is drawn twice or missed between them.
struct Mesh {
    std::vector<glm::ivec2> points;
    std::vector<int> triangles; ///< Three indices of points each.

    bool empty() const { return triangles.empty(); }
};

/// Empty where it would leave out too little to pay for its triangles: the whole rectangle is drawn then.
Mesh MeshOver(const Bitmap& bitmap, int margin);

}
