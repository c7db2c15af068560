#pragma once

#include "engine/core/geometry.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// What colliders are made of: a convex polygon, or a circle, which is one corner with a radius.
class Convex {
public:
    static constexpr std::size_t maxCorners = 8;

    static Convex Circle(Vec2 center, float radius);
    static Convex Box(const Rect& rect);
    static Convex Polygon(std::span<const Vec2> corners);

    std::span<const Vec2> corners() const { return {corners_.data(), count}; }
    float radius() const { return radius_; }
    bool isCircle() const { return count == 1; }
    Rect bounds() const;

    /// A circle stays round, and takes the larger of the two scales.
    Convex Transformed(const Matrix& matrix) const;

    bool Overlaps(const Convex& other) const;
    bool Contains(Vec2 point) const { return Overlaps(Circle(point, 0)); }
    /// How far along the line, from 0 to 1, it is first met.
    std::optional<float> Intercept(Vec2 from, Vec2 to) const;
    /// The same but for rounding.
    bool Resembles(const Convex& other) const;

private:
    std::array<Vec2, maxCorners> corners_{};
    std::size_t count = 0;
    float radius_ = 0;
};

/// The upright rectangle round one piece or more.
Rect BoundsOf(std::span<const Convex> pieces);

/// Cuts a polygon, concave or not and wound either way, into few convex pieces.
std::vector<Convex> CutIntoConvexPieces(std::vector<Vec2> polygon);

}
