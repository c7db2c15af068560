#pragma once

// Private to this folder: the library's stand-ins for bodies and colliders. Each owns what it makes in the world.

#include "engine/physics/box2d_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

struct BodyDeleter {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};
using OwnedBody = std::unique_ptr<b2Body, BodyDeleter>;

/// A place and an angle in degrees, in the world.
struct Pose {
    Vec2 position{0};
    float angle = 0;

    static Pose Of(const Node& node) { return {node.position(), node.angle()}; }
    static Pose Of(const b2Body& body) { return {FromBox2D(body.GetPosition()), glm::degrees(body.GetAngle())}; }

    bool Resembles(const Pose& other) const;
    /// From the world into this pose's own space.
    Matrix inverse() const;
    void PutOn(b2Body& body) const;
};

class DynamicBodyMirror {
public:
    DynamicBodyMirror(b2World& world, RigidBody& source);

    b2Body& body() const { return *body_; }

    /// Before a step: takes up whatever the game has changed.
    void Read();
    /// Once its colliders are read: with nothing solid it has no mass, and would not fall.
    void EnsureMass();
    /// After a step: gives the game the outcome.
    void Write();
    /// Shows it that part of the way through the last step, unless the game has moved it since.
    void Show(float part);

private:
    Ref<RigidBody> source;
    OwnedBody body_;
    Pose beforeStep;
    /// Where the node was last put; any other pose is the game's doing.
    Pose shown;
};

/// A solid collider. On a dynamic body it is a part of that; any other has a body of its own that chases its node, and
/// so pushes what lies in the way.
class ColliderMirror {
public:
    /// `carrier` is the dynamic body that it is part of, if any; it must outlive this.
    ColliderMirror(b2World& world, Collider& source, b2Body* carrier);
    ColliderMirror(const ColliderMirror&) = delete;
    ~ColliderMirror() { DropFixtures(); }

    static Collider& Behind(b2Fixture& fixture);

    const b2Body* carrier() const { return own ? nullptr : body; }
    void Read();

private:
    void Chase(const Pose& goal);
    void DropFixtures();

    Ref<Collider> source;
    OwnedBody own;
    b2Body* body;
    std::vector<b2Fixture*> fixtures;
    /// What the fixtures were made from, in the body's space.
    std::vector<Convex> pieces;
    PhysicsMaterial material;
};

}
