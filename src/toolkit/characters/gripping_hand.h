#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Orbek::Characters {

/// Draws a hand over what it holds. Its `SkeletonPart` is on only while this node has a child, so an empty hand
/// keeps its place behind the body.
class GrippingHand final : public Engine::Component {
    void OnCreate() override { OnLateUpdate(); }
    void OnLateUpdate() override { node().Get<Engine::SkeletonPart>()->SetEnabled(node().childCount() > 0); }
};

}
