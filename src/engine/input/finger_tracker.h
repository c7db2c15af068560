#pragma once

#include "engine/input/touch.h"
#include "engine/platform/window_event.h"

#include <optional>
#include <vector>

namespace Engine {

/// Turns the platform's finger events into touches that change their phase once a frame.
class FingerTracker {
public:
    struct Finger {
        Touch touch;
        /// Where it has been for `touch.stillFor`.
        Vec2 restingPlace{0};
        /// It holds something.
        bool claimed = false;
        bool hasBeenPointer = false;
        /// The last route that still hears of it, once it has been swallowed.
        std::optional<TouchRoute::Stage> swallowedAt;
    };

    bool multiTouch = true;

    void Push(const FingerEvent& event) { queue.push_back(event); }
    /// Forgets what is queued, and cancels every touch in the next frame.
    void Interrupt();
    void BeginFrame();

    /// The oldest first.
    std::vector<Finger>& fingers() { return fingers_; }
    Finger* Find(int number);

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    void Land(const FingerEvent& event);

    std::vector<FingerEvent> queue;
    std::vector<Finger> fingers_;
    bool interrupted = false;
};

}
