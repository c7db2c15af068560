#pragma once

#include "engine/physics/contacts.h"

namespace Engine {

/// Moves the dynamic bodies among the solid colliders. The library's world is a mirror of the scene, brought up to
/// date before each step, so game code never runs while that world is busy. It exists only while a body is dynamic.
class Simulation {
public:
    /// Answers the solid colliders that met.
    static ColliderPairs Step();
    /// Puts the nodes of dynamic bodies between their last two steps, which are slower than frames.
    static void Smooth();
};

}
