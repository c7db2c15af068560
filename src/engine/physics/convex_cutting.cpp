#include "engine/physics/convex.h"

namespace Engine {

namespace {

using Ring = std::vector<Vec2>;

/// Positive for a turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// The corner at an index with its two neighbours.
std::array<Vec2, 3> CornerAt(const Ring& ring, std::size_t i) {
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

bool IsAnticlockwise(const Ring& ring) {
    float area = 0;
    for (std::size_t i = 2; i < ring.size(); ++i) area += Turn(ring[0], ring[i - 1], ring[i]);
    return area > 0;
}

bool IsConvex(const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (std::apply(Turn, CornerAt(ring, i)) < 0) return false;
    return true;
}

/// A corner that can be cut off without cutting through the rest.
bool IsEar(const Ring& ring, std::size_t i) {
    const auto corner = CornerAt(ring, i);
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

/// The ear with the shortest cut, which keeps slivers rare.
std::optional<std::size_t> BestEar(const Ring& ring) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto corner = CornerAt(ring, i);
        const float cut = glm::distance(corner[0], corner[2]);
        if (cut >= shortest || !IsEar(ring, i)) continue;
        shortest = cut;
        best = i;
    }
    return best;
}

std::vector<Ring> Triangulate(Ring ring) {
    std::vector<Ring> triangles;
    while (ring.size() >= 3) {
        // Only an outline that crosses itself has no ear; giving up a corner untangles it.
        const auto ear = BestEar(ring);
        if (ear) {
            const auto corner = CornerAt(ring, *ear);
            triangles.emplace_back(corner.begin(), corner.end());
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear.value_or(0)));
    }
    return triangles;
}

/// Joins two pieces that share an edge, if the whole is still a fit piece.
bool TryToJoin(Ring& piece, const Ring& other) {
    if (piece.size() + other.size() - 2 > Convex::maxCorners) return false;
    for (std::size_t i = 0; i < piece.size(); ++i)
        for (std::size_t j = 0; j < other.size(); ++j) {
            if (piece[i] != other[(j + 1) % other.size()] || piece[(i + 1) % piece.size()] != other[j]) continue;
            Ring joined;
            for (std::size_t k = 1; k < piece.size(); ++k) joined.push_back(piece[(i + k) % piece.size()]);
            for (std::size_t k = 1; k < other.size(); ++k) joined.push_back(other[(j + k) % other.size()]);
            if (!IsConvex(joined)) return false;
            piece = std::move(joined);
            return true;
        }
    return false;
}

}

std::vector<Convex> CutIntoConvexPieces(std::vector<Vec2> polygon) {
    if (!IsAnticlockwise(polygon)) std::ranges::reverse(polygon);
    std::vector<Ring> left = Triangulate(std::move(polygon));

    std::vector<Convex> pieces;
    while (!left.empty()) {
        Ring piece = std::move(left.back());
        left.pop_back();
        while (std::erase_if(left, [&piece](const Ring& other) { return TryToJoin(piece, other); }) > 0) {
        }
        pieces.push_back(Convex::Polygon(piece));
    }
    return pieces;
}

}
