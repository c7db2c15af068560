/*
 * Answers point and ray queries by walking the roster of colliders, without asking the
 * simulation's world, and drives the fixed step. Step passes the pairs that met to Contacts and
 * then reports triggers, noting the frame so that CatchUpWithTriggers can tell when one went
 * without a report.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/sorting.h"
#include "engine/physics/simulation.h"
#include "engine/scene/roster.h"

namespace Engine {

namespace {

std::int64_t frameOfLastTriggers = 0;

bool IsSought(const Collider& collider, const Physics::Layers& layers) {
    return (layers.empty() || std::ranges::count(layers, collider.node().layer) > 0) && collider.isInPlay();
}

/// Empty, which is behind everything, when none of them is enabled.
Sortable::DrawOrder Frontmost(const std::vector<Ref<Sortable>>& pictures) {
    Sortable::DrawOrder front;
    for (const Ref<Sortable>& picture : pictures)
        if (picture->isActiveAndEnabled()) front = std::max(front, picture->drawOrder());
    return front;
}

// The search widens only while nothing enabled is found: the node itself, then what is below it,
// then one ancestor after another.
Sortable::DrawOrder DrawOrderOf(const Node& node) {
    Sortable::DrawOrder order = Frontmost(node.GetAll<Sortable>());
    if (order.empty()) order = Frontmost(node.GetAllInChildren<Sortable>());
    for (Ref<Node> above = node.parent(); above && order.empty(); above = above->parent())
        order = Frontmost(above->GetAll<Sortable>());
    return order;
}

void ReportTriggers() {
    frameOfLastTriggers = Time::frame();
    Contacts::ReportTriggers();
}

}

std::vector<Ref<Collider>> Physics::CollidersAt(Vec2 point, const Layers& layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Roster<Collider>::all())
        if (IsSought(*collider, layers) && collider->Contains(point)) found.emplace_back(collider);

    // Among equals the nearer wins, and then the later.
    std::ranges::reverse(found);
    // The depth is negated because a smaller z is nearer: at equal draw order, z = -1 gives 1 and
    // beats z = 2, which gives -2.
    std::ranges::stable_sort(found, std::greater(), [](const Ref<Collider>& collider) {
        return std::pair(DrawOrderOf(collider->node()), -collider->node().position().z);
    });
    return found;
}

Ref<Collider> Physics::ColliderAt(Vec2 point, const Layers& layers) {
    const std::vector<Ref<Collider>> found = CollidersAt(point, layers);
    return found.empty() ? nullptr : found.front();
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, const Layers& layers) {
    // A ray that starts inside a collider hits it at the origin, at distance zero.
    RayHit nearest{ColliderAt(origin, layers), origin};
    if (nearest) return nearest;

    const Vec2 end = origin + Normalized(direction) * distance;
    for (Collider* collider : Roster<Collider>::all()) {
        if (!IsSought(*collider, layers)) continue;
        // Intercept gives a fraction of the ray: 0.3 of a distance of 10 is a hit at 3. On a tie,
        // the collider found first stays.
        for (const Convex& piece : collider->pieces())
            if (const auto part = piece.Intercept(origin, end);
                part && (!nearest || *part * distance < nearest.distance))
                nearest = {collider, Lerp(origin, end, *part), *part * distance};
    }
    return nearest;
}

void Physics::Step() {
    Contacts::ReportCollisions(Simulation::Step());
    ReportTriggers();
}

void Physics::CatchUpWithTriggers() {
    // If frame 7 reported last, frame 8 does not catch up yet, but frame 9 does, as 7 < 8. While
    // game time stands still, nothing is reported.
    if (Time::delta() > 0 && frameOfLastTriggers < Time::frame() - 1) ReportTriggers();
}

}
