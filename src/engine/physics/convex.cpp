#include "engine/physics/convex.h"

#include "engine/physics/box2d_shapes.h"

#include <box2d/b2_distance.h>

namespace Engine {

namespace {

static_assert(Convex::maxCorners <= b2_maxPolygonVertices);

constexpr float rounding = 1e-3f;

std::array<b2Vec2, Convex::maxCorners> CornersOf(const Convex& piece) {
    std::array<b2Vec2, Convex::maxCorners> corners{};
    std::ranges::transform(piece.corners(), corners.begin(), ToBox2D);
    return corners;
}

int CountOf(const Convex& piece) {
    return static_cast<int>(piece.corners().size());
}

float Thickness(const Convex& piece) {
    if (piece.isCircle()) return piece.radius();
    const auto corners = piece.corners();
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += b2Cross(ToBox2D(corners[i - 1] - corners[0]), ToBox2D(corners[i] - corners[0])) / 2;
    return std::abs(area) / glm::length(piece.bounds().size());
}

}

std::unique_ptr<b2Shape> MakeShape(const Convex& piece) {
    if (!(Thickness(piece) > b2_linearSlop)) return nullptr;
    if (piece.isCircle()) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = ToBox2D(piece.corners().front());
        circle->m_radius = piece.radius();
        return circle;
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(CornersOf(piece).data(), CountOf(piece));
    return polygon;
}

Convex Convex::Circle(Vec2 center, float radius) {
    Convex circle = Polygon({&center, 1});
    circle.radius_ = radius;
    return circle;
}

Convex Convex::Box(const Rect& rect) {
    return Polygon(std::array{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)});
}

Convex Convex::Polygon(std::span<const Vec2> corners) {
    Convex polygon;
    for (const Vec2& corner : corners) polygon.corners_.at(polygon.count++) = corner;
    return polygon;
}

Rect Convex::bounds() const {
    Rect bounds{corners_[0], corners_[0]};
    for (const Vec2& corner : corners()) bounds = bounds.Union({corner - radius_, corner + radius_});
    return bounds;
}

Convex Convex::Transformed(const Matrix& matrix) const {
    Convex moved = *this;
    for (std::size_t i = 0; i < count; ++i) moved.corners_[i] = matrix * Vec4(corners_[i], 0, 1);
    if (isCircle()) moved.radius_ *= std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return moved;
}

bool Convex::Overlaps(const Convex& other) const {
    const Rect common = bounds().Intersection(other.bounds());
    if (!(common.width() >= 0 && common.height() >= 0)) return false;

    const auto ours = CornersOf(*this), theirs = CornersOf(other);
    b2DistanceInput input;
    input.proxyA.Set(ours.data(), CountOf(*this), radius_);
    input.proxyB.Set(theirs.data(), CountOf(other), other.radius_);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < rounding / 10;
}

std::optional<float> Convex::Intercept(Vec2 from, Vec2 to) const {
    if (Contains(from)) return 0.f;
    const auto shape = from == to ? nullptr : MakeShape(*this);
    const b2Transform unmoved({0, 0}, b2Rot(0));
    b2RayCastOutput hit;
    if (!shape || !shape->RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, unmoved, 0)) return std::nullopt;
    return hit.fraction;
}

bool Convex::Resembles(const Convex& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < rounding; };
    return std::abs(radius_ - other.radius_) < rounding && std::ranges::equal(corners(), other.corners(), near);
}

Rect BoundsOf(std::span<const Convex> pieces) {
    Rect bounds = pieces.front().bounds();
    for (const Convex& piece : pieces.subspan(1)) bounds = bounds.Union(piece.bounds());
    return bounds;
}

}
