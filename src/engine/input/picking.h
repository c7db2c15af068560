#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace Engine {

/// The node that a finger at this screen point touches: that of the frontmost touchable collider which a camera shows
/// there. The user interface does not stand in the way.
Ref<Node> PickNode(Vec2 screenPoint);

/// Whether a finger can pick it through a collider of its own.
bool TakesTouches(const Node& node);
/// The screen rectangle round those colliders.
std::optional<Rect> TouchArea(const Node& node);

}
