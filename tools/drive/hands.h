#pragma once

#include "engine/platform/window_event.h"

#include <map>
#include <random>

namespace Drive {

class Driver;

/// Fingers on the glass, through the same path as a window's. Points are pixels from the bottom left; a finger cannot
/// land outside the screen, and one that is dragged there stops at the edge.
class Hands {
public:
    Hands(Driver& driver, std::uint64_t seed) : driver(driver), dice(seed) {}

    // These take effect at the next frame, which they do not run.
    void Down(Engine::Vec2 point, int finger = 0);
    void Move(Engine::Vec2 point, int finger = 0);
    void Up(int finger = 0);
    void LiftAll();

    // These take their time.
    void Tap(Engine::Vec2 point);
    /// Moves a finger that is down towards a goal, which may itself be moving.
    void Slide(const std::function<Engine::Vec2()>& goal, float seconds, int finger = 0);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void Press(Engine::Key key);
    /// Text as a keyboard on the screen gives it, to the field that has the focus.
    void Type(const std::string& text);

    bool IsDown(int finger) const { return fingers.contains(finger); }
    /// How many times a finger has landed.
    int landings() const { return landings_; }

    /// Chance of the hands' own, so that what they do leaves the game's random numbers alone.
    float Roll(float low = 0, float high = 1);
    Engine::Vec2 AnyPoint();

private:
    Driver& driver;
    std::mt19937_64 dice;
    std::map<int, Engine::Vec2> fingers;
    int landings_ = 0;
};

}
