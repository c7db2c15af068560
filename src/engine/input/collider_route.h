#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

#include <map>

namespace Engine {

/// Brings touches to the `PressHandler`s of the nodes that they pick.
class ColliderRoute final : public TouchRoute {
public:
    Verdict Receive(const Touch& touch) override;

    /// What the finger's latest touch picked, before any handler could move or hide it.
    static Ref<Node> PickedBy(int finger) { return picks[finger]; }

private:
    struct Hold {
        Ref<Node> node;
        Touch touch;
    };

    void Press(const Touch& touch);
    void Release(Touch touch);

    // By finger.
    static inline std::map<int, Ref<Node>> picks;
    std::map<int, Hold> holds;
};

}
