#include "engine/physics/collider.h"

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/roster.h"

namespace Engine {

namespace {

bool CoversAnArea(const Matrix& matrix) {
    const float area = std::abs(glm::determinant(glm::mat2(matrix)));
    return area > 1e-12f && std::isfinite(area + matrix[3].x + matrix[3].y);
}

}

void PhysicsMaterial::Describe(Fields& field) {
    field("friction", friction);
    field("bounciness", bounciness);
}

Ref<RigidBody> Collider::body() const {
    const auto bodies = Roster<RigidBody>::all();
    for (const Node* above = &node(); above && !bodies.empty(); above = above->parent().get())
        for (RigidBody* body : bodies)
            if (&body->node() == above) return body;
    return nullptr;
}

bool Collider::isInPlay() const {
    if (!isActiveAndEnabled() || !CoversAnArea(node().matrix())) return false;
    const Ref<RigidBody> owner = body();
    return !owner || owner->simulated;
}

std::vector<Convex> Collider::pieces() const {
    Matrix toWorld = node().matrix();
    toWorld[3] = toWorld * Vec4(offset, 0, 1);
    std::vector<Convex> pieces = localPieces();
    for (Convex& piece : pieces) piece = piece.Transformed(toWorld);
    return pieces;
}

Rect Collider::bounds() const {
    const std::vector<Convex> all = pieces();
    return all.empty() ? Rect::Around(node().position(), Vec2(0)) : BoundsOf(all);
}

bool Collider::Contains(Vec2 worldPoint) const {
    return std::ranges::any_of(pieces(), [worldPoint](const Convex& piece) { return piece.Contains(worldPoint); });
}

void Collider::Describe(Fields& field) {
    field("isTrigger", isTrigger);
    field("touchable", touchable);
    field("offset", offset);
    field("material", material);
}

void Collider::OnEnable() {
    Roster<Collider>::Add(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Remove(*this);
    Contacts::Part(*this);
}

}
