/*
 * Turns gestures into finger, key and text events on the input feed, with one map holding the last
 * position of each finger that is down. The longer gestures are built from Down, Move and Up, and
 * run the driver between them so that frames pass while the finger is down.
 */
#include "drive/hands.h"

#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float tapSeconds = 0.05f;

Vec2 OnScreen(Vec2 point) {
    return glm::clamp(point, Vec2(0), Vec2(Screen::size()));
}

}

void Hands::Down(Vec2 point, int finger) {
    // Ends any touch this finger still has, so a point off the screen leaves it up and uncounted.
    Up(finger);
    if (OnScreen(point) != point) return;
    fingers[finger] = point;
    ++landings_;
    InputFeed::Push(FingerEvent{FingerEvent::Phase::Down, finger, point});
}

void Hands::Move(Vec2 point, int finger) {
    if (IsDown(finger))
        InputFeed::Push(FingerEvent{FingerEvent::Phase::Move, finger, fingers[finger] = OnScreen(point)});
}

void Hands::Up(int finger) {
    if (const auto lifted = fingers.extract(finger))
        InputFeed::Push(FingerEvent{FingerEvent::Phase::Up, finger, lifted.mapped()});
}

void Hands::LiftAll() {
    while (!fingers.empty()) Up(fingers.begin()->first);
}

void Hands::Tap(Vec2 point) {
    Down(point);
    driver.Wait(tapSeconds);
    Up();
    driver.Step();
}

void Hands::Slide(const std::function<Vec2()>& goal, float seconds, int finger) {
    for (int left = std::max(RoundToInt(seconds * Time::ticksPerSecond), 1); left > 0 && IsDown(finger); --left) {
        // Covers 1/left of what remains: with four frames left, 1/4, 1/3, 1/2, then all of it,
        // which lands exactly on a goal that may have moved.
        Move(Lerp(fingers[finger], goal(), 1.f / static_cast<float>(left)), finger);
        driver.Step();
    }
}

void Hands::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    driver.Step();
    Slide([to] { return to; }, seconds);
    Up();
    driver.Step();
}

void Hands::Press(Key key) {
    for (const bool down : {true, false}) {
        InputFeed::Push(KeyEvent{key, down});
        driver.Step();
    }
}

void Hands::Type(const std::string& text) {
    InputFeed::Push(TextEvent{text});
    driver.Step();
}

float Hands::Roll(float low, float high) {
    // Keeps the top 24 bits, which a float holds exactly, so the share stays below 1.
    return std::lerp(low, high, static_cast<float>(dice() >> 40) / (1 << 24));
}

Vec2 Hands::AnyPoint() {
    return Vec2{Roll(), Roll()} * Vec2(Screen::size());
}

}
