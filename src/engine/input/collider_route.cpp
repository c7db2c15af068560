#include "engine/input/collider_route.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/input/press_handler.h"
#include "engine/physics/physics.h"

namespace Engine {

namespace {

void Tell(Ref<Node> node, void (PressHandler::*hook)(const Touch&), const Touch& touch) {
    if (node) node->Send<PressHandler>([&](PressHandler& handler) { (handler.*hook)(touch); });
}

}

// Gives a finger's touch to the node it picked on landing, which then hears of drags and the
// release wherever the finger goes. The holds tie each finger to its node from press to release,
// and touches always pass on to later routes.
TouchRoute::Verdict ColliderRoute::Receive(const Touch& touch) {
    if (touch.began()) {
        Press(touch);
    } else if (touch.isOver()) {
        Physics::CatchUpWithTriggers();
        Release(touch);
    } else if (const auto hold = holds.find(touch.finger); hold != holds.end()) {
        hold->second.touch = touch;
        Tell(hold->second.node, &PressHandler::OnDragged, touch);
    }
    return Verdict::Pass;
}

void ColliderRoute::Press(const Touch& touch) {
    // Recorded even when nothing was picked, so that the finger's previous node does not linger.
    const Ref<Node> node = picks[touch.finger] = PickNode(touch.position);
    if (!node) return;

    const auto rival = std::ranges::find(holds, node, [](const auto& entry) { return entry.second.node; });
    if (rival != holds.end()) {
        Touch resting = rival->second.touch;
        // A node held by a moving finger stays with it, and the new finger gets no hold; a resting
        // one is released as cancelled first.
        if (!resting.isIdle()) return;
        resting.phase = TouchPhase::Cancelled;
        Release(resting);
    }
    Input::ClaimTouch();
    holds[touch.finger] = {node, touch};
    Tell(node, &PressHandler::OnPressed, touch);
}

void ColliderRoute::Release(Touch touch) {
    if (const auto hold = holds.extract(touch.finger)) Tell(hold.mapped().node, &PressHandler::OnReleased, touch);
}

}
