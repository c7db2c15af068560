#pragma once

#include "engine/physics/collider.h"

namespace Engine {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;

    explicit operator bool() const { return bool(collider); }
};

/// Questions about the colliders in play, triggers included, as their nodes stand at this very moment.
class Physics {
public:
    /// The node layers to look at; none means all.
    using Layers = std::vector<std::string>;

    static inline const Vec2 gravity{0, -9.81f};

    /// The colliders over a world point, the frontmost first. A collider is as far in front as what is drawn on its
    /// node, else below it, else above it; a `SortingGroup` counts as drawn. One with no picture is behind all others.
    static std::vector<Ref<Collider>> CollidersAt(Vec2 point, const Layers& layers = {});
    static Ref<Collider> ColliderAt(Vec2 point, const Layers& layers = {});
    /// The first collider on the way. With no direction it is the frontmost one over the origin.
    static RayHit Raycast(Vec2 origin, Vec2 direction, float distance, const Layers& layers = {});

    /// For the frame loop: one fixed step, and its callbacks.
    static void Step();
    /// Some frames have no fixed step. Before a drop is judged, this reports the overlaps that such a frame left out.
    static void CatchUpWithTriggers();
};

}
