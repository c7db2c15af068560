/*
 * Keeps Box2D bodies in step with scene nodes, both ways. Before a step, the Read methods carry
 * node poses, settings and shapes into the world; after it, Write returns speeds and poses.
 * `shown` ties the two ways together: a node that still stands where Show put it counts as
 * unmoved, so smoothed poses do not flow back into the simulation. EnsureMass belongs between the
 * reading of colliders and the step, because adding or removing fixtures makes Box2D work out the
 * mass again.
 */
#include "engine/physics/mirrors.h"

#include "engine/core/time.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// More than this in one step is a leap: the collider appears at the new place, and sweeps nothing along.
constexpr float leapDistance = 1;
// In degrees. A turn of 30 in one step pushes what it meets; one of 60 is a leap.
constexpr float leapAngle = 45;

OwnedBody MakeBody(b2World& world, b2BodyType type, const Pose& pose) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToBox2D(pose.position);
    definition.angle = glm::radians(pose.angle);
    return OwnedBody(world.CreateBody(&definition));
}

}

// The tolerance absorbs rounding, such as that of degrees turned to radians and back, which would
// otherwise pass for a move by the game.
bool Pose::Resembles(const Pose& other) const {
    return glm::distance(position, other.position) < 1e-4f && std::abs(DeltaAngle(angle, other.angle)) < 1e-2f;
}

// The translation applies to a point first, then the turn. For a pose at (2, 0) turned by 90
// degrees, the world point (2, 1) becomes (0, 1) and then (1, 0).
Matrix Pose::inverse() const {
    return glm::translate(glm::rotate(Matrix(1), glm::radians(-angle), Vec3(0, 0, 1)), Vec3(-position, 0));
}

void Pose::PutOn(b2Body& body) const {
    body.SetTransform(ToBox2D(position), glm::radians(angle));
    body.SetAwake(true);
    // SetTransform wakes no neighbours, so a sleeping body that rested on this one would be left
    // hanging in the air.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

DynamicBodyMirror::DynamicBodyMirror(b2World& world, RigidBody& source)
    : source(source), body_(MakeBody(world, b2_dynamicBody, Pose::Of(source.node()))), shown(Pose::Of(source.node())) {}

void DynamicBodyMirror::Read() {
    if (const Pose pose = Pose::Of(source->node()); !pose.Resembles(shown)) {
        pose.PutOn(*body_);
        shown = pose;
    }
    // Taken after the game's move is applied, so smoothing starts from the new place and does not
    // slide there from the old one.
    beforeStep = Pose::Of(*body_);

    // Box2D does not wake a body for a new gravity scale, and a sleeping one would not respond to
    // it.
    if (body_->GetGravityScale() != source->gravityScale) body_->SetAwake(true);
    body_->SetGravityScale(source->gravityScale);
    body_->SetLinearDamping(source->linearDamping);
    body_->SetAngularDamping(source->angularDamping);
    // A change of this flag zeroes the angular velocity in Box2D, so it comes before the speeds
    // are compared; the field's value is then set again below.
    body_->SetFixedRotation(source->fixedRotation);
    // Setting a speed restarts the wait for sleep, so only a new one is set.
    if (source->velocity != FromBox2D(body_->GetLinearVelocity())) body_->SetLinearVelocity(ToBox2D(source->velocity));
    // An exact comparison works here: Write stored the result of this same conversion, so an
    // untouched field is equal to the last bit.
    if (source->angularVelocity != glm::degrees(body_->GetAngularVelocity()))
        body_->SetAngularVelocity(glm::radians(source->angularVelocity));
}

void DynamicBodyMirror::EnsureMass() {
    const b2MassData point{.mass = 1, .center = {0, 0}, .I = 0};
    if (body_->GetMass() == 0) body_->SetMassData(&point);
}

void DynamicBodyMirror::Write() {
    source->velocity = FromBox2D(body_->GetLinearVelocity());
    source->angularVelocity = glm::degrees(body_->GetAngularVelocity());
    Show(1);
}

// With x at 2 before the step and 3 after it, a part of 0.25 shows 2.25. Nothing is written if the
// body is gone, is no longer dynamic, or has been moved by the game, whose pose then waits for the
// next Read.
void DynamicBodyMirror::Show(float part) {
    if (!source || !source->isDynamic() || !Pose::Of(source->node()).Resembles(shown)) return;
    const Pose now = Pose::Of(*body_);
    const Pose between{Lerp(beforeStep.position, now.position, part), Lerp(beforeStep.angle, now.angle, part)};
    if (between.Resembles(shown)) return;
    source->node().SetPosition(between.position);
    source->node().SetAngle(between.angle);
    // Read back from the node, so that any rounding in storing the pose is not mistaken for a
    // move.
    shown = Pose::Of(source->node());
}

ColliderMirror::ColliderMirror(b2World& world, Collider& source, b2Body* carrier)
    : source(source), own(carrier ? nullptr : MakeBody(world, b2_staticBody, Pose::Of(source.node()))),
      body(carrier ? carrier : own.get()) {}

Collider& ColliderMirror::Behind(b2Fixture& fixture) {
    // Read stores the mirror's own address in each fixture, so a mirror has to stay where it was
    // built for as long as it has fixtures.
    return *reinterpret_cast<ColliderMirror*>(fixture.GetUserData().pointer)->source;
}

void ColliderMirror::Read() {
    // A carried collider is measured from its rigid body's node, which may lie above its own,
    // since its fixtures sit on that body.
    const Pose frame = Pose::Of(own ? source->node() : source->body()->node());
    if (own) Chase(frame);

    const Matrix toBody = frame.inverse();
    std::vector<Convex> current = source->pieces();
    for (Convex& piece : current) piece = piece.Transformed(toBody);
    // Pieces are compared in the body's space, so moving the node alone changes nothing here.
    // Rebuilding would destroy the contacts and wake the body at each step.
    if (material == source->material && std::ranges::equal(current, pieces, &Convex::Resembles)) return;

    DropFixtures();
    pieces = std::move(current);
    material = source->material;
    b2FixtureDef definition;
    definition.density = 1;
    definition.friction = material.friction;
    definition.restitution = material.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const Convex& piece : pieces)
        if (const auto shape = MakeShape(piece)) {
            definition.shape = shape.get();
            fixtures.push_back(body->CreateFixture(&definition));
        }
    body->SetAwake(true);
}

// Moves the collider's own body towards its node by speed, not by placement, so that the solver
// sees it moving and pushes what it meets.
void ColliderMirror::Chase(const Pose& goal) {
    const Pose now = Pose::Of(*body);
    Vec2 way = goal.position - now.position;
    float turn = DeltaAngle(now.angle, goal.angle);
    const bool isThere = goal.Resembles(now);
    const bool leaps = glm::length(way) > leapDistance || std::abs(turn) > leapAngle;
    if (leaps) goal.PutOn(*body);
    if (leaps || isThere) {
        way = Vec2(0);
        turn = 0;
    } else {
        // Not before it has to be: all that rests on one moving body can only fall asleep together.
        body->SetType(b2_kinematicBody);
    }
    // The speed covers the whole way in one step: 0.1 units in a step of 0.02 seconds is 5 units a
    // second. Once there, zero stops it from drifting on. A body that is still static ignores both
    // calls.
    body->SetLinearVelocity(ToBox2D(way / Time::fixedStep));
    body->SetAngularVelocity(glm::radians(turn) / Time::fixedStep);
}

void ColliderMirror::DropFixtures() {
    for (b2Fixture* fixture : std::exchange(fixtures, {})) body->DestroyFixture(fixture);
}

}
