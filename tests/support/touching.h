#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace Testing {

/// A point of the screen: in pixels from the bottom left, or where a node or a world point is shown. For a node of the
/// user interface, that is the middle of its rectangle.
struct Spot {
    Spot(float x, float y) : pixels(x, y) {}
    Spot(Engine::Vec2 pixels) : pixels(pixels) {}
    Spot(const Engine::Ref<Engine::Node>& node);

    Engine::Vec2 pixels;
};

Spot InWorld(Engine::Vec2 point);

// Each of these goes through the real input path, and runs the frames that the game needs to see it.

void Press(Spot spot, int finger = 0);
/// In even steps, one a frame.
void MoveTo(Spot spot, float seconds = 0, int finger = 0);
void Release(int finger = 0);
void Tap(Spot spot, int finger = 0);
void Drag(Spot from, Spot to, float seconds = 0.3f, int finger = 0);

void HitKey(Engine::Key key);
void Type(const std::string& text);

}
