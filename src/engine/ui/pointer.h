#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// What the user interface knows of one finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// Since the previous frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The node of the graphic that is under the finger now.
    Ref<Node> hit;
    /// The nodes that hold its press and its drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
};

// A component hears of touches on the user interface by deriving from these. An event starts at the frontmost graphic
// that takes touches, and climbs to the nearest node that has an enabled receiver of its kind; every such receiver on
// that node gets it.

struct PointerPressReceiver {
    virtual ~PointerPressReceiver() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over, wherever the finger is: it has lifted, been cancelled, or gone on to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
};

struct PointerClickReceiver {
    virtual ~PointerClickReceiver() = default;
    /// A finger has landed and lifted here. It comes after `OnPointerUp`.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach every node from the graphic up.
struct PointerHoverReceiver {
    virtual ~PointerHoverReceiver() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct PointerDragReceiver {
    virtual ~PointerDragReceiver() = default;
    /// The finger has moved farther than a tap would.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which it moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}
