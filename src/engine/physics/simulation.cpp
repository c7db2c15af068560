/*
 * Runs the Box2D world as a copy of the scene. Each step drops mirrors that no longer fit, reads
 * bodies and colliders, advances the world, writes the outcome back and returns the pairs that
 * touched. Between steps, Smooth places the nodes by how far game time has run past `steppedTo`.
 * Without a dynamic body the world is discarded, and a later one is built afresh from the scene.
 */
#include "engine/physics/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/mirrors.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"

#include <map>

namespace Engine {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

bool IsSolid(const Collider& collider) {
    return !collider.isTrigger && collider.isInPlay();
}

class WorldMirror final : b2ContactListener {
public:
    WorldMirror() { world.SetContactListener(this); }

    // Bodies are read before colliders because CarrierOf looks for the carrier among `bodies`; a
    // collider read too early would get a body of its own.
    ColliderPairs Step() {
        DropStale();
        for (RigidBody* body : Roster<RigidBody>::all())
            if (body->isDynamic()) bodies.try_emplace(body, world, *body).first->second.Read();
        for (Collider* collider : Roster<Collider>::all())
            if (IsSolid(*collider))
                colliders.try_emplace(collider, world, *collider, CarrierOf(*collider)).first->second.Read();
        for (auto& [body, mirror] : bodies) mirror.EnsureMass();

        world.Step(Time::fixedStep, velocityIterations, positionIterations);

        for (auto& [body, mirror] : bodies) mirror.Write();
        // BeginContact tells only of new contacts, so those that last from earlier steps are
        // gathered here. A pair noted twice is kept as `meeting` keeps it, and the exchange
        // empties it for the next step.
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching()) Note(*contact);
        return std::exchange(meeting, {});
    }

    void Show(float part) {
        for (auto& [body, mirror] : bodies) mirror.Show(part);
    }

private:
    /// A bounce can be over before the step is.
    void BeginContact(b2Contact* contact) override { Note(*contact); }

    void Note(b2Contact& contact) {
        meeting.emplace(ColliderMirror::Behind(*contact.GetFixtureA()), ColliderMirror::Behind(*contact.GetFixtureB()));
    }

    b2Body* CarrierOf(const Collider& collider) const {
        const Ref<RigidBody> body = collider.body();
        const auto found = body && body->isDynamic() ? bodies.find(body) : bodies.end();
        return found == bodies.end() ? nullptr : &found->second.body();
    }

    void DropStale() {
        // Colliders go first, since their fixtures must be destroyed while the carrying body still
        // exists.
        std::erase_if(colliders, [this](const auto& entry) {
            const auto& [collider, mirror] = entry;
            if (!collider || !IsSolid(*collider)) return true;
            const Ref<RigidBody> body = collider->body();
            const bool isCarried = body && body->isDynamic();
            // A mirror cannot change its carrier. One that has a carrier is stale when that is no
            // longer the right one; one with its own body is stale once a dynamic body should
            // carry it. Step then makes a new one.
            return mirror.carrier() ? mirror.carrier() != CarrierOf(*collider) : isCarried;
        });
        std::erase_if(bodies, [](const auto& entry) { return !entry.first || !entry.first->isDynamic(); });
    }

    // In this order, each is destroyed before what it stands on.
    b2World world{ToBox2D(Physics::gravity)};
    std::map<Ref<RigidBody>, DynamicBodyMirror> bodies;
    std::map<Ref<Collider>, ColliderMirror> colliders;
    ColliderPairs meeting;
};

std::unique_ptr<WorldMirror> mirror;
/// The game time that the steps have reached.
double steppedTo = 0;

}

ColliderPairs Simulation::Step() {
    // Rounds game time down to a whole step: with steps of 0.02, a time of 0.05 gives 0.04. The
    // tolerance keeps a time a hair below a multiple from counting as a step less.
    steppedTo = std::floor((Time::exact(Clock::Game) + Time::tolerance) / Time::fixedStep) * Time::fixedStep;
    if (std::ranges::none_of(Roster<RigidBody>::all(), &RigidBody::isDynamic)) {
        mirror.reset();
        return {};
    }
    if (!mirror) mirror = std::make_unique<WorldMirror>();
    return mirror->Step();
}

void Simulation::Smooth() {
    // Continuing that example, 0.01 past the last step is a part of 0.5, halfway between the last
    // two poses.
    if (mirror) mirror->Show(static_cast<float>((Time::exact(Clock::Game) - steppedTo) / Time::fixedStep));
}

}
