/*
 * Finds the node under a screen point and, the other way round, the screen area of a node's
 * touchable colliders. Both walk the same list of cameras from front to back, so a camera behind
 * one that clears never counts.
 */
#include "engine/input/picking.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"

namespace Engine {

namespace {

/// The frontmost first, down to the one that covers the rest.
std::vector<Ref<Camera>> VisibleCameras() {
    std::vector<Ref<Camera>> cameras = Camera::all();
    std::ranges::stable_sort(cameras, std::less(), [](const Ref<Camera>& camera) { return camera->depth; });
    // Reversing the stable sort puts the greatest depth first and, among equal depths, the later
    // one in `Camera::all()`.
    std::ranges::reverse(cameras);
    const auto covering = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->clears; });
    if (covering != cameras.end()) cameras.erase(std::next(covering), cameras.end());
    return cameras;
}

}

Ref<Node> PickNode(Vec2 screenPoint) {
    for (const Ref<Camera>& camera : VisibleCameras())
        for (const Ref<Collider>& collider : Physics::CollidersAt(camera->ScreenToWorld(screenPoint)))
            if (collider->touchable && camera->Sees(collider->node().layer)) return collider->node();
    return nullptr;
}

bool TakesTouches(const Node& node) {
    return TouchArea(node).has_value();
}

std::optional<Rect> TouchArea(const Node& node) {
    std::optional<Rect> area;
    for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
        if (!collider->touchable || !collider->isInPlay() || collider->bounds().isEmpty()) continue;
        // The first collider is joined with itself, so the union does not start from an empty
        // rectangle at the origin.
        area = area.value_or(collider->bounds()).Union(collider->bounds());
    }
    if (!area) return std::nullopt;
    for (const Ref<Camera>& camera : VisibleCameras())
        if (camera->Sees(node.layer)) return area->Transformed(camera->worldToScreen());
    return std::nullopt;
}

}
