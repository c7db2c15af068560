/*
 * Turns touches, keys and text into input events and runs a frame after each, so that a press and
 * its release fall in separate frames. The last position of each finger is kept in a shared map:
 * moves set out from it and releases happen at it, so a finger must have been pressed before
 * either.
 */
#include "support/touching.h"

#include "engine/graphics/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"

#include <map>

namespace Testing {

using namespace Engine;

namespace {

std::map<int, Vec2> fingers;

Spot OnScreen(const Node& node) {
    // A rectangle under a canvas knows its own place on the screen; anything else is projected by
    // the main camera.
    const Ref<RectTransform> rect = node.Get<RectTransform>();
    return rect && node.GetInParents<Canvas>() ? rect->screenRect().center() : InWorld(node.position());
}

void Send(const auto& event) {
    InputFeed::Push(event);
    FrameLoop::Step();
}

void Send(FingerEvent::Phase phase, int finger, Vec2 position) {
    fingers[finger] = position;
    Send(FingerEvent{phase, finger, position});
}

}

Spot::Spot(const Ref<Node>& node) : Spot(OnScreen(*node)) {}

Spot InWorld(Vec2 point) {
    return Camera::main()->WorldToScreen(point);
}

void Press(Spot spot, int finger) {
    Send(FingerEvent::Phase::Down, finger, spot.pixels);
}

void MoveTo(Spot spot, float seconds, int finger) {
    const Vec2 from = fingers.at(finger);
    // Even zero seconds send one step. The last step has the fraction 1, so the finger ends on the
    // target itself.
    const int steps = std::max(RoundToInt(seconds * Time::ticksPerSecond), 1);
    for (int i = 1; i <= steps; ++i)
        Send(FingerEvent::Phase::Move, finger,
             Lerp(from, spot.pixels, static_cast<float>(i) / static_cast<float>(steps)));
}

void Release(int finger) {
    Send(FingerEvent::Phase::Up, finger, fingers.at(finger));
}

void Tap(Spot spot, int finger) {
    Press(spot, finger);
    Release(finger);
}

void Drag(Spot from, Spot to, float seconds, int finger) {
    Press(from, finger);
    MoveTo(to, seconds, finger);
    Release(finger);
}

void HitKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Type(const std::string& text) {
    Send(TextEvent{text});
}

}
