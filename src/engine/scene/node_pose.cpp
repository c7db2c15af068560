/*
 * Turns a node's local position, rotation and scale into its world pose and back. The local values
 * are what is stored; world rotation and scale are worked out up the chain of parents at each
 * call, and the matrix is cached until `Moved` marks it stale. World setters convert through the
 * parent and then call the local setter, so each change reaches `Moved`.
 */
#include "engine/scene/node.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine {

namespace {

using Basis = glm::mat3;

bool IsFlat(Vec3 degrees) {
    return degrees.x == 0 && degrees.y == 0;
}

Basis ToBasis(Vec3 degrees) {
    if (degrees == Vec3(0)) return Basis(1);
    const Vec3 radians = glm::radians(degrees);
    return IsFlat(degrees) ? glm::eulerAngleZ(radians.z) : glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 ToDegrees(const Basis& basis) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(Matrix(basis), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Vec3 WithDepth(Vec3 scale) {
    return {scale.x, scale.y, scale.z == 0 ? 1 : scale.z};
}

/// A rotation as it looks under a scale that mirrors it: the turn about an axis reverses when exactly one of the
/// other two is flipped.
Vec3 Mirrored(Vec3 degrees, Vec3 scale) {
    const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
    // Under a scale of (-1, 1, 1) a turn of (0, 0, 30) becomes (0, 0, -30), while a turn about x
    // stays as it is. The factors are 1 or -1, so applying this twice gives back the original.
    return degrees * Vec3(sign.y * sign.z, sign.x * sign.z, sign.x * sign.y);
}

}

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Moved();
}

void Node::SetLocalRotation(Vec3 degrees) {
    localRotation_ = degrees;
    Moved();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
}

Vec3 Node::rotation() const {
    if (!parent_) return localRotation_;
    const Vec3 above = parent_->rotation();
    const Vec3 own = Mirrored(localRotation_, parent_->scale());
    // Plain sums stay exact where they are enough, which is nearly everywhere.
    if (above == Vec3(0) || IsFlat(own)) return above + own;
    return ToDegrees(ToBasis(above) * ToBasis(own));
}

void Node::SetRotation(Vec3 degrees) {
    if (!parent_) return SetLocalRotation(degrees);
    const Vec3 above = parent_->rotation();
    const bool plain = above == Vec3(0) || IsFlat(degrees - above);
    // The reverse of `rotation()`: the parent's turn is subtracted, or undone by the transpose,
    // which is the inverse of a pure rotation.
    const Vec3 own = plain ? degrees - above : ToDegrees(glm::transpose(ToBasis(above)) * ToBasis(degrees));
    // Mirroring is its own inverse, so the same call that `rotation()` makes takes the turn back
    // to local terms.
    SetLocalRotation(Mirrored(own, parent_->scale()));
}

void Node::SetAngle(float degrees) {
    // The world turns about x and y are passed back in, so only the one about z changes.
    SetRotation(Vec3(Vec2(rotation()), degrees));
}

Vec3 Node::scale() const {
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

const Matrix& Node::matrix() const {
    // Working out a matrix also freshens the stale ones above it, so a fresh node never has a
    // stale ancestor. `Moved` relies on this when it stops early.
    if (std::exchange(matrixIsStale, false)) {
        const Basis basis = ToBasis(localRotation_);
        const Vec3 scale = WithDepth(localScale_);
        // The first three columns are the turned axes, each stretched by its scale, and the last
        // is the position.
        matrix_ = {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
                   Vec4(localPosition_, 1)};
        if (parent_) matrix_ = parent_->matrix() * matrix_;
    }
    return matrix_;
}

Vec3 Node::ToLocal(Vec3 world) const {
    // Undoes the steps of `matrix()` from the outside in: parent, position, rotation, scale. At
    // position 1 with scale 2 and no turn, a world 5 gives an offset of 4 and a local 2. The
    // matrix is not inverted, because a scale of 0 on x or y leaves it without an inverse.
    const Vec3 offset = (parent_ ? parent_->ToLocal(world) : world) - localPosition_;
    const Vec3 unturned = glm::transpose(ToBasis(localRotation_)) * offset;
    const Vec3 scale = WithDepth(localScale_);
    // The division may be by 0; `mix` then picks 0 for that axis instead of the quotient.
    return glm::mix(unturned / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

// Below a stale node everything is stale already.
void Node::Moved() {
    if (std::exchange(matrixIsStale, true)) return;
    for (const auto& each : children_) each->Moved();
}

}
