#pragma once

#include "engine/scene/node.h"

#include <optional>

/// Where nodes are on the screen, in pixels from the bottom left.
namespace Drive {

/// What its collider, its rectangle or its sprite covers, in that order; nothing for a node that has none.
std::optional<Engine::Rect> ScreenArea(const Engine::Node& node);
/// The middle of that area, or else the node's own position.
Engine::Vec2 ScreenPoint(const Engine::Node& node);

bool IsTouchable(const Engine::Node& node);
std::vector<Engine::Ref<Engine::Node>> TouchableNodes();

/// The active nodes, one a line, with rectangles from the top left as the commands count them.
std::vector<std::string> DescribeTree();

}
