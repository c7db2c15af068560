/*
 * Finds where nodes appear on the screen and which of them take touches, and prints the active
 * tree as indented text. The area comes from the first source a node has, and both the middle
 * point and the printed rectangles are derived from it, so a change to that order moves taps and
 * descriptions alike.
 */
#include "drive/screen_map.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/picking.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_route.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Drive {

using namespace Engine;

namespace {

// Without a main camera the identity stands in, so world coordinates pass through as pixels.
Matrix WorldToScreen() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->worldToScreen() : Matrix(1);
}

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

void DescribeBelow(const Node& parent, int depth, std::vector<std::string>& lines) {
    for (const Ref<Node>& node : parent.children()) {
        // Skips the whole branch, since nothing below an inactive node is active in the hierarchy.
        if (!node->isActiveInHierarchy()) continue;
        std::string line = fmt::format("{:{}}{}", "", depth * 2, node->name);
        // Areas count y from the bottom, the output from the top: on a screen 1000 high, an area
        // whose upper edge is at 900 prints as 100.
        if (const auto area = ScreenArea(*node))
            line += fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", area->min.x,
                                static_cast<float>(Screen::height()) - area->max.y, area->width(), area->height());
        if (IsTouchable(*node)) line += " touchable";
        if (const auto text = node->Get<Text>()) line += fmt::format(" \"{}\"", OneLine(text->text));
        lines.push_back(line);
        DescribeBelow(*node, depth + 1, lines);
    }
}

}

std::optional<Rect> ScreenArea(const Node& node) {
    if (const auto area = TouchArea(node)) return area;
    if (const auto rect = node.Get<RectTransform>()) return rect->screenRect();
    // A renderer without a sprite has no bounds to show, so the node then counts as having no
    // area.
    if (const auto picture = node.Get<SpriteRenderer>(); picture && picture->sprite)
        return picture->bounds().Transformed(WorldToScreen());
    return std::nullopt;
}

Vec2 ScreenPoint(const Node& node) {
    const auto area = ScreenArea(node);
    // The 1 in the fourth place makes the matrix's translation apply to the position.
    return area ? area->center() : Vec2(WorldToScreen() * Vec4(node.position(), 1));
}

bool IsTouchable(const Node& node) {
    return TakesTouches(node) || PointerRoute::IsTouchable(node);
}

std::vector<Ref<Node>> TouchableNodes() {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : World::roots()) {
        root->Walk(Inactive::Skip, [&](Node& node) {
            if (IsTouchable(node)) found.emplace_back(node);
            return true;
        });
    }
    return found;
}

std::vector<std::string> DescribeTree() {
    std::vector<std::string> lines;
    for (const Ref<Node>& root : World::roots()) {
        // Roots are listed without a rectangle, and even when inactive, though nothing then
        // follows below them.
        lines.push_back(root->name + ':');
        DescribeBelow(*root, 1, lines);
    }
    return lines;
}

}
