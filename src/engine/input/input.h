#pragma once

#include "engine/core/event.h"
#include "engine/input/touch.h"
#include "engine/platform/window_event.h"

#include <memory>
#include <span>

namespace Engine {

/// The fingers and keys of this frame, for code that polls them.
class Input {
public:
    /// The oldest first.
    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }

    /// While this is off, a finger that lands beside another is ignored until it lifts.
    static bool multiTouch();
    static void SetMultiTouch(bool on);

    // The pointer is the screen seen as a mouse: one finger, the first to land. Other fingers do not disturb it,
    // but a new one takes over from a hand that only rests there.

    /// Its phase is `Began` in the frame in which a finger becomes the pointer, and stays over while there is none.
    static const Touch& pointer();

    /// Where it is or last was. Inside a touch callback it is the finger that the callback is about.
    static Vec2 pointerPosition();
    static bool pointerWentDown();
    static bool pointerIsDown();
    /// Lifted or cancelled in this frame.
    static bool pointerWentUp();
    /// Another finger is taking the pointer over; raised before that finger's press reaches any handler.
    static inline Event<> OnPointerLost;

    static bool KeyWentDown(Key key);
    static bool KeyIsDown(Key key);
    static bool KeyWentUp(Key key);
    /// The characters typed in this frame, in UTF-8.
    static const std::string& typedText();

    static void AddRoute(TouchRoute::Stage stage, std::unique_ptr<TouchRoute> route);
    /// For a route, before it calls any handler: the touch being delivered takes hold of something.
    static void ClaimTouch();
};

/// Where the window and the headless runner put what the player does. It reaches the game in the next frame; of a
/// press and a release that come together, the release waits a frame more, so that both are seen.
class InputFeed {
public:
    static void Push(const FingerEvent& event);
    static void Push(const KeyEvent& event);
    static void Push(const TextEvent& event);

    /// Cancels every touch and lets go of every key. Leaving for the background does this by itself.
    static void Interrupt();

    /// For the frame loop: takes in what was pushed, and sends the touches along their routes.
    static void Deliver();
};

}
