#pragma once

#include "bake/bitmap.h"

namespace Bake {

/// How far from its ink, in pixels of the full-size page, a sprite is drawn: the filtering of a page kept at a half and
/// its reductions to a half and a quarter of that reach about so far. The game knows it from the sheet.
constexpr int meshReach = 8;
/// Without a GPU a triangle costs about what blending 300 pixels of the screen does, some 500 of a page drawn at two
/// thirds of its size.
constexpr double pixelsPerTriangle = 512;
/// Enough for a sprite drawn larger than its pixels, which filtering then reads from the whole page; and there a
/// triangle costs fewer of its pixels.
constexpr int nearMeshReach = 2;
constexpr double nearPixelsPerTriangle = 128;

/// Triangles over the part of a sprite that its ink, filtered, can reach, so that its empty parts and holes are not
/// drawn. Points are in pixels from the bitmap's top left and may lie up to `margin` beyond it, where the drawn
/// rectangle ends. Triangles meet only at shared corners, so that no pixel is drawn twice or missed between them.
struct Mesh {
    std::vector<glm::ivec2> points;
    std::vector<int> triangles; ///< Three indices of points each.

    bool empty() const { return triangles.empty(); }
};

/// Empty where it would leave out too little to pay for its triangles: the whole rectangle is drawn then. `reach` is
/// how far from the ink, in pixels, it must go.
Mesh MeshOver(const Bitmap& bitmap, int margin, int reach = meshReach, double pixelsPerTriangle = pixelsPerTriangle);

/// What drawing it costs without a GPU, in pixels: its own, and what its triangles cost beside them.
double CostOf(const Mesh& mesh, double pixelsPerTriangle);
/// The same for the whole rectangle.
double CostOfWhole(const Bitmap& bitmap, int margin, double pixelsPerTriangle);

}
