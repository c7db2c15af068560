#pragma once

// Private to this folder, since it names the physics library's types.

#include "engine/physics/convex.h"

#include <box2d/box2d.h>
#include <memory>

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Null for a sliver or a speck, which the library cannot take.
std::unique_ptr<b2Shape> MakeShape(const Convex& piece);

}
