#pragma once

#include "engine/physics/collider.h"

#include <set>

namespace Engine {

/// Two colliders that meet, in either order.
struct ColliderPair {
    ColliderPair(const Ref<Collider>& a, const Ref<Collider>& b) : first(std::min(a, b)), second(std::max(a, b)) {}

    bool operator<(const ColliderPair& other) const {
        return std::tie(first, second) < std::tie(other.first, other.second);
    }

    Ref<Collider> first;
    Ref<Collider> second;
};

using ColliderPairs = std::set<ColliderPair>;

/// Remembers which colliders meet, and tells their handlers what has changed.
class Contacts {
public:
    /// Takes the solid colliders that met in this step.
    static void ReportCollisions(const ColliderPairs& meeting);
    /// Finds what overlaps the triggers now.
    static void ReportTriggers();
    /// Ends every contact of a collider that leaves.
    static void Part(Collider& collider);
};

}
