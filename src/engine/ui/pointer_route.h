#pragma once

#include "engine/input/touch.h"
#include "engine/ui/pointer.h"

#include <map>

namespace Engine {

/// Turns touches into the pointer events of the user interface.
class PointerRoute final : public TouchRoute {
public:
    /// While this is off no control answers; the other routes go on.
    static inline bool enabled = true;

    /// The pixels after which a touch is a drag. Generous, because a small child's finger slides as it taps.
    static float dragThreshold();
    /// Whether a touch on this node's own graphic would reach any receiver.
    static bool IsTouchable(const Node& node);

    Verdict Receive(const Touch& touch) override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> landedOn;
        Ref<Node> clickable;
        /// From the graphic under it upwards.
        std::vector<Ref<Node>> hovered;
        bool hasDragged = false;
    };

    static void Press(Pointer& pointer);
    static void Hover(Pointer& pointer, const Ref<Node>& hit);
    static void Drag(Pointer& pointer);
    static void EndPress(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> pointers;
};

}
