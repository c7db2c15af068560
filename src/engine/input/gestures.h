#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace Engine {

/// A touch with the node that it picked as it began.
struct Gesture : Touch {
    enum class Swipe { None, Left, Right, Up, Down };

    /// Empty when it began on no collider, or the node is gone.
    Ref<Node> picked;

    bool Picked(const Node& node) const { return picked.get() == &node; }
    /// The point under the finger, at a distance in front of the main camera.
    Vec3 WorldPoint(float distance) const;
    /// The way it has mostly gone since it began.
    Swipe swipe() const;
};

/// Touches anywhere on the screen, over the user interface too. They follow `Input`'s pointer, so one gesture ends
/// before the next starts, and a listener need not tell fingers apart.
class Gestures {
public:
    static inline Event<const Gesture&> OnTouchStart;
    /// In every frame but the last.
    static inline Event<const Gesture&> OnTouchHeld;
    /// Also when the touch is cancelled, or another finger takes over.
    static inline Event<const Gesture&> OnTouchEnd;
    /// Just before the end of a touch that moved and was lifted.
    static inline Event<const Gesture&> OnSwipeEnd;

    /// For the frame loop, after the touches have been delivered.
    static void Raise();
    /// Ends the gesture under way, if there is one.
    static void Cancel();
};

}
