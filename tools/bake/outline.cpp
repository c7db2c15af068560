/*
 * Turns a bitmap's solid ink into simplified polygons. The bitmap is reduced to a coarse grid,
 * whose cell edges are walked ring by ring, thinned of needless corners and scaled back to pixels.
 * Rings round islands and round holes come out of the same walk and are told apart by the sign of
 * their area alone, so the direction of the walk and that sign must change together.
 */
#include "bake/outline.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Bake {
namespace {

/// Above a soft shadow's alpha, so that shadows do not become part of a collider.
constexpr int solidAlpha = 100;
constexpr int cellsAcross = 128;
constexpr double toleranceInCells = 1.5;
constexpr double speckShare = 0.01;

/// The bitmap coarsened to cells, so that an outline's detail does not depend on the sprite's size.
class Cells {
public:
    // The side is rounded up so that the longer dimension takes at most 128 cells: 300 pixels give
    // a side of 3 and 100 cells. One solid pixel makes its whole cell solid.
    explicit Cells(const Bitmap& bitmap)
        : side((std::max(bitmap.size.x, bitmap.size.y) + cellsAcross - 1) / cellsAcross),
          count((bitmap.size + side - 1) / side), solid(size_t(count.x) * count.y) {
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                if (bitmap.alpha(x, y) >= solidAlpha) solid[IndexOf({x / side, y / side})] = true;
    }

    size_t IndexOf(glm::ivec2 cell) const { return size_t(cell.y) * count.x + cell.x; }
    // Cells beyond the grid count as empty, so a walk can follow ink that touches the bitmap's
    // edge.
    bool IsSolid(glm::ivec2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < count.x && cell.y < count.y && solid[IndexOf(cell)];
    }

    // Declared in the order of use: the constructor computes `count` from `side`, and the size of
    // `solid` from `count`.
    const int side;
    const glm::ivec2 count;

private:
    std::vector<bool> solid;
};

/// Walks the cells' edges with the ink on the left, starting down the left side of `start`.
Polygon WalkRound(const Cells& cells, glm::ivec2 start, std::vector<bool>& leftSideWalked) {
    constexpr glm::ivec2 down(0, 1);
    Polygon corners;
    glm::ivec2 at = start, heading = down;
    do {
        if (heading == down) leftSideWalked[cells.IndexOf(at)] = true;
        at += heading;
        const glm::ivec2 left(heading.y, -heading.x);
        // Picks one of the four cells that meet at the corner `at`: heading down, (0, 1), the left
        // is (1, 0) and gives the offset (0, 0), the right gives (-1, 0).
        const auto solidAhead = [&](glm::ivec2 side) { return cells.IsSolid(at + (heading + side - 1) / 2); };
        // Trying left first keeps cells that touch only at a corner in separate islands.
        const glm::ivec2 next = !solidAhead(left) ? left : solidAhead(-left) ? -left : heading;
        if (next != heading) corners.emplace_back(at);
        heading = next;
    } while (at != start || heading != down);
    return corners;
}

/// Positive round an island, negative round a hole.
double Area(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::dvec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.y * b.x - a.x * b.y;
    }
    return twice / 2;
}

double DistanceToSegment(glm::dvec2 point, glm::dvec2 a, glm::dvec2 b) {
    // Simplify's first call on a ring has the same point at both ends, which would divide by zero
    // below.
    if (a == b) return glm::distance(point, a);
    const double along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
    return glm::distance(point, a + (b - a) * along);
}

/// Douglas-Peucker: keeps `first` and whichever points before `last` stray too far from the line between the two.
void Simplify(const Polygon& ring, size_t first, size_t last, Polygon& kept) {
    size_t farthest = first;
    double greatest = toleranceInCells;
    for (size_t i = first + 1; i < last; ++i)
        if (const double distance = DistanceToSegment(ring[i], ring[first], ring[last % ring.size()]);
            distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    // `last` is left to the call that starts there, so no corner is kept twice. The corners of a
    // lone cell lie within 1.42 of each other, under the tolerance, so it shrinks to one point
    // with no area and TraceOutline drops it.
    if (farthest == first) return kept.push_back(ring[first]);
    Simplify(ring, first, farthest, kept);
    Simplify(ring, farthest, last, kept);
}

}

std::vector<Polygon> TraceOutline(const Bitmap& bitmap) {
    const Cells cells(bitmap);
    const glm::dvec2 size = bitmap.size;
    std::vector<bool> leftSideWalked(size_t(cells.count.x) * cells.count.y);
    std::vector<Polygon> islands;
    for (int y = 0; y < cells.count.y; ++y)
        for (int x = 0; x < cells.count.x; ++x) {
            if (!cells.IsSolid({x, y}) || cells.IsSolid({x - 1, y}) || leftSideWalked[cells.IndexOf({x, y})]) continue;
            const Polygon ring = WalkRound(cells, {x, y}, leftSideWalked);
            Polygon island;
            Simplify(ring, 0, ring.size(), island);
            // The last cells may reach past the bitmap: 299 pixels make 100 cells of 3, which end
            // at 300.
            for (glm::dvec2& point : island) point = glm::min(point * double(cells.side), size);
            if (Area(island) > 0) islands.push_back(std::move(island));
        }
    if (islands.empty()) return {{{0, 0}, {0, size.y}, size, {size.x, 0}}};

    std::ranges::stable_sort(islands, std::greater(), Area);
    const double speck = Area(islands.front()) * speckShare;
    std::erase_if(islands, [&](const Polygon& island) { return Area(island) < speck; });
    return islands;
}

}
