#pragma once

#include "engine/core/geometry.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
/// A touch is seen in every frame from `Began` to `Ended` or `Cancelled`, and those are never the same frame.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the previous frame.
    Vec2 delta{0};
    Vec2 startPosition{0};
    /// Real seconds since it began.
    float age = 0;
    /// Real seconds for which it has done no more than tremble.
    float stillFor = 0;
    /// It has at some time done more than that.
    bool hasDragged = false;

    bool began() const { return phase == TouchPhase::Began; }
    /// Lifted or cancelled: this is its last frame.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    /// It has lain still long enough to be taken for a resting hand. A child may pause in a drag, so that gets longer.
    bool isIdle() const { return stillFor >= (hasDragged ? 3.f : 0.5f); }
};

/// One of the ways by which touches reach the game; see `Input::AddRoute`.
class TouchRoute {
public:
    /// Each touch goes to the routes in this order.
    enum class Stage { Interface, Colliders };
    enum class Verdict { Pass, Swallow };

    virtual ~TouchRoute() = default;

    /// Called once a frame for each touch. A swallowed touch is hidden for the rest of its life from the later
    /// routes and from whoever polls `Input`; if they have already seen it, they see it cancelled.
    virtual Verdict Receive(const Touch& touch) = 0;
};

}
