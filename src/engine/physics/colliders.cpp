#include "engine/physics/colliders.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace Engine {

namespace {

std::vector<Convex> BoxOf(const Rect& rect) {
    if (rect.isEmpty()) return {};
    return {Convex::Box(rect)};
}

}

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("size", size);
}

std::vector<Convex> BoxCollider::localPieces() const {
    const Ref<SpriteRenderer> shown = size == Vec2(0) ? node().Get<SpriteRenderer>() : nullptr;
    return BoxOf(shown ? shown->localBounds() : Rect::Around(Vec2(0), size));
}

void CircleCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
}

std::vector<Convex> CircleCollider::localPieces() const {
    if (radius <= 0) return {};
    return {Convex::Circle(Vec2(0), radius)};
}

void PolygonCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("points", points);
    field("sprite", sprite);
}

std::vector<Convex> PolygonCollider::localPieces() const {
    if (!points.empty()) return Cut({points});
    if (sprite) return sprite->outline().empty() ? BoxOf(sprite->bounds()) : Cut(sprite->outline());

    const Ref<SpriteRenderer> shown = node().Get<SpriteRenderer>();
    if (!shown || !shown->sprite) return {};
    if (shown->size || shown->sprite->outline().empty()) return BoxOf(shown->localBounds());

    Matrix flip(1);
    flip[0].x = shown->flipX ? -1 : 1;
    flip[1].y = shown->flipY ? -1 : 1;
    std::vector<Convex> pieces = Cut(shown->sprite->outline());
    for (Convex& piece : pieces) piece = piece.Transformed(flip);
    return pieces;
}

const std::vector<Convex>& PolygonCollider::Cut(const Outline& outline) const {
    if (outline != lastOutline) {
        lastOutline = outline;
        lastPieces.clear();
        for (const Sprite::Polygon& island : outline)
            std::ranges::copy(CutIntoConvexPieces(island), std::back_inserter(lastPieces));
    }
    return lastPieces;
}

}
