#include "bake/mesh.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Bake;

Bitmap Inked(glm::ivec2 size, const std::function<int(int x, int y)>& alpha) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = uint32_t(alpha(x, y)) << 24;
    return bitmap;
}

/// Twice the signed area, in whole numbers: the points lie on pixel corners.
long long Cross(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
    return (long long)(b.x - a.x) * (c.y - a.y) - (long long)(b.y - a.y) * (c.x - a.x);
}

/// Whether the centre of the pixel at `at` lies within the triangle or on its edge.
bool Holds(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c, glm::ivec2 at) {
    // In half pixels, so that the centre is a whole point too.
    const glm::ivec2 centre = at * 2 + 1;
    const long long p = Cross(a * 2, b * 2, centre), q = Cross(b * 2, c * 2, centre), r = Cross(c * 2, a * 2, centre);
    return (p >= 0 && q >= 0 && r >= 0) || (p <= 0 && q <= 0 && r <= 0);
}

struct Fixture {
    const char* name;
    Bitmap bitmap;
    int margin;
    std::vector<glm::ivec2> leftOut; ///< Pixels far enough from any ink to be left out even by the coarsest mesh.
};

std::vector<Fixture> Fixtures() {
    const auto ring = [](int x, int y) {
        const double distance = std::hypot(x - 199.5, y - 199.5);
        return distance < 200 && distance > 150 ? 255 : 0;
    };
    // Grass of uneven height below open sky, its tips faint.
    const auto ragged = [](int x, int y) {
        const int height = 10 + (x * 37 % 101) + (x / 9 % 3) * 20;
        return y > 259 - height ? 255 : y == 259 - height ? 3 : 0;
    };
    const auto holed = [](int x, int y) { return x >= 40 && x < 260 && y >= 40 && y < 260 ? 0 : 200; };
    const auto speck = [](int x, int y) { return x == 37 && y == 81 ? 1 : 0; };
    return {
        {"ring", Inked({400, 400}, ring), 2, {{200, 200}, {160, 230}}},
        {"ragged", Inked({300, 260}, ragged), 2, {{5, 0}, {150, 2}, {299, 40}}},
        {"holed", Inked({300, 300}, holed), 0, {{150, 150}, {120, 180}}},
        {"speck", Inked({120, 120}, speck), 2, {{0, 0}, {119, 119}, {37, 20}, {80, 81}}},
    };
}

// Filtering draws a pixel from the ink within reach of it: every such pixel must lie within the mesh, or it would
// go missing from the picture.
TEST(BakeMesh, CoversAllThatFilteringCanDrawOfTheInkAndLeavesTheRestOut) {
    for (const auto& [name, bitmap, margin, leftOut] : Fixtures()) {
        SCOPED_TRACE(name);
        const Mesh mesh = MeshOver(bitmap, margin);
        ASSERT_FALSE(mesh.empty());
        ASSERT_EQ(mesh.triangles.size() % 3, 0u);
        const glm::ivec2 least(-margin), most = bitmap.size + margin;
        for (const glm::ivec2& point : mesh.points)
            ASSERT_TRUE(point.x >= least.x && point.y >= least.y && point.x <= most.x && point.y <= most.y);

        const auto covered = [&](glm::ivec2 at) {
            for (size_t i = 0; i < mesh.triangles.size(); i += 3)
                if (Holds(mesh.points[mesh.triangles[i]], mesh.points[mesh.triangles[i + 1]],
                          mesh.points[mesh.triangles[i + 2]], at))
                    return true;
            return false;
        };
        const auto nearInk = [&](glm::ivec2 at) {
            for (int y = std::max(0, at.y - meshReach); y <= std::min(bitmap.size.y - 1, at.y + meshReach); ++y)
                for (int x = std::max(0, at.x - meshReach); x <= std::min(bitmap.size.x - 1, at.x + meshReach); ++x)
                    if (bitmap.alpha(x, y) > 0) return true;
            return false;
        };
        long long coveredPixels = 0;
        for (int y = least.y; y < most.y; ++y)
            for (int x = least.x; x < most.x; ++x) {
                const bool shown = covered({x, y});
                coveredPixels += shown;
                if (nearInk({x, y})) {
                    ASSERT_TRUE(shown) << x << ", " << y;
                }
            }
        for (const glm::ivec2& far : leftOut) EXPECT_FALSE(covered(far)) << far.x << ", " << far.y;
        const glm::ivec2 drawn = most - least;
        EXPECT_LT(coveredPixels, 0.85 * drawn.x * drawn.y);

        // The triangles do not overlap: together they are as large as what they cover.
        long long twiceArea = 0;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3)
            twiceArea += std::abs(Cross(mesh.points[mesh.triangles[i]], mesh.points[mesh.triangles[i + 1]],
                                        mesh.points[mesh.triangles[i + 2]]));
        EXPECT_EQ(twiceArea, 2 * coveredPixels);
    }
}

// Where a corner of one triangle lies along the edge of another, rounding on the way to the screen leaves a crack
// or draws a pixel twice.
TEST(BakeMesh, TrianglesMeetOnlyCornerToCorner) {
    for (const auto& [name, bitmap, margin, leftOut] : Fixtures()) {
        SCOPED_TRACE(name);
        const Mesh mesh = MeshOver(bitmap, margin);
        // How many triangles have each edge; an edge within the mesh has two, one on its rim has one.
        std::map<std::pair<int, int>, int> edges;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3)
            for (int side = 0; side < 3; ++side) {
                const int a = mesh.triangles[i + side], b = mesh.triangles[i + (side + 1) % 3];
                ++edges[std::minmax(a, b)];
            }
        for (const auto& [edge, count] : edges) {
            EXPECT_LE(count, 2);
            const glm::ivec2 a = mesh.points[edge.first], b = mesh.points[edge.second];
            for (int i = 0; i < int(mesh.points.size()); ++i) {
                const glm::ivec2 p = mesh.points[i];
                const bool within = Cross(a, b, p) == 0 && p != a && p != b && std::min(a.x, b.x) <= p.x &&
                                    p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
                EXPECT_FALSE(within) << p.x << ", " << p.y << " on " << a.x << ", " << a.y << " - " << b.x << ", "
                                     << b.y;
            }
        }
    }
}

// Twelve rays from the middle, fading out towards the rim, as a reward's turning light: boxes in bands would cover
// most of the square, a fan of sectors round the middle only the rays.
Bitmap Rays(int size) {
    return Inked({size, size}, [size](int x, int y) {
        const double half = size / 2.0, dx = x + 0.5 - half, dy = y + 0.5 - half, distance = std::hypot(dx, dy);
        const double turn = std::atan2(dy, dx), ray = std::round(turn / (M_PI / 6)) * (M_PI / 6);
        const double along = distance * std::cos(turn - ray), aside = std::abs(distance * std::sin(turn - ray));
        return distance < half && aside < 0.135 * along ? int(230 * (1 - distance / half)) + 1 : 0;
    });
}

/// How many of the triangles hold a point just off the centre of each pixel, off every edge between whole points.
std::vector<int> Layers(const Mesh& mesh, glm::ivec2 least, glm::ivec2 most) {
    const glm::ivec2 size = most - least;
    std::vector<int> layers(size_t(size.x) * size.y);
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const glm::dvec2 a = mesh.points[mesh.triangles[i]], b = mesh.points[mesh.triangles[i + 1]],
                         c = mesh.points[mesh.triangles[i + 2]];
        const auto side = [](glm::dvec2 p, glm::dvec2 q, glm::dvec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        for (int y = least.y; y < most.y; ++y)
            for (int x = least.x; x < most.x; ++x) {
                const glm::dvec2 at(x + 0.5 + 1.3e-4, y + 0.5 + 0.7e-4);
                const double p = side(a, b, at), q = side(b, c, at), r = side(c, a, at);
                if ((p > 0 && q > 0 && r > 0) || (p < 0 && q < 0 && r < 0))
                    ++layers[size_t(y - least.y) * size.x + (x - least.x)];
            }
    }
    return layers;
}

// Rays reach the rectangle's edges, where the fan's sectors must be cut off: no point may lie beyond the drawn
// rectangle, and the sectors must neither overlap, which would draw their pixels twice, nor miss ink that lies
// where a sector's straight outer side cuts across its rounded reach.
TEST(BakeMesh, RaysAreCoveredByAFanCutToTheRectangle) {
    for (const int size : {346}) {
        SCOPED_TRACE(size);
        const Bitmap bitmap = Rays(size);
        const int margin = 0;
        const Mesh mesh = MeshOver(bitmap, margin, nearMeshReach, nearPixelsPerTriangle);
        ASSERT_FALSE(mesh.empty());
        const glm::ivec2 least(-margin), most = bitmap.size + margin;
        for (const glm::ivec2& point : mesh.points)
            ASSERT_TRUE(point.x >= least.x && point.y >= least.y && point.x <= most.x && point.y <= most.y)
                << point.x << ", " << point.y;
        const std::vector<int> layers = Layers(mesh, least, most);
        long long shown = 0;
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x) {
                const int count = layers[size_t(y) * bitmap.size.x + x];
                ASSERT_LE(count, 1) << x << ", " << y;
                shown += count;
                bool near = false;
                for (int v = std::max(0, y - nearMeshReach);
                     v <= std::min(bitmap.size.y - 1, y + nearMeshReach) && !near; ++v)
                    for (int u = std::max(0, x - nearMeshReach); u <= std::min(bitmap.size.x - 1, x + nearMeshReach);
                         ++u)
                        near |= bitmap.alpha(u, v) > 0;
                if (near) {
                    ASSERT_EQ(count, 1) << x << ", " << y;
                }
            }
        if (size == 346) {
            // Less than the disc that the rays turn in: the square's corners and most of the gaps are left out.
            EXPECT_LT(shown, 0.7 * size * size);
            EXPECT_EQ(layers[size_t(340) * size + 340], 0);
            EXPECT_EQ(layers[size_t(173 + 106) * size + 173 + 106], 0);
        }
    }
}

TEST(BakeMesh, NoneWhereItWouldLeaveOutLittle) {
    const Bitmap cases[] = {
        Inked({300, 200}, [](int, int) { return 255; }),
        Inked({300, 200}, [](int x, int y) { return x > 10 && y > 4 ? 90 : 0; }),
        Inked({64, 64}, [](int, int) { return 0; }),
    };
    for (const Bitmap& bitmap : cases) EXPECT_TRUE(MeshOver(bitmap, 2).empty());
}

}
