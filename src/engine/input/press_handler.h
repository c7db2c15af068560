#pragma once

#include "engine/input/touch.h"

namespace Engine {

/// For a component that answers a finger on the colliders of its node. The finger that presses the node keeps it until
/// it lifts, wherever it goes and even if the collider is disabled; meanwhile other fingers on that node are ignored.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPressed(const Touch&) {}
    /// In every later frame while it is held, moving or not.
    virtual void OnDragged(const Touch&) {}
    /// Also when the touch is cancelled.
    virtual void OnReleased(const Touch&) {}
};

}
