#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    /// Left at zero, the box is the rectangle of the sprite that its node shows.
    Vec2 size{0};

    void Describe(Fields& field) override;

private:
    std::vector<Convex> localPieces() const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& field) override;

private:
    std::vector<Convex> localPieces() const override;
};

/// Any outline, concave too: its `points`, else that of its `sprite`, else that of whatever its node shows now.
class PolygonCollider final : public Collider {
public:
    std::vector<Vec2> points;
    Asset<Sprite> sprite;

    void Describe(Fields& field) override;

private:
    using Outline = std::vector<Sprite::Polygon>;

    std::vector<Convex> localPieces() const override;
    const std::vector<Convex>& Cut(const Outline& outline) const;

    /// Cutting is slow, so the last result is kept.
    mutable Outline lastOutline;
    mutable std::vector<Convex> lastPieces;
};

}
