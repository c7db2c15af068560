#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/finger_tracker.h"
#include "engine/input/keyboard.h"
#include "engine/platform/application.h"

#include <map>
#include <utility>

namespace Engine {

namespace {

using Finger = FingerTracker::Finger;

constexpr float longestWaitForPointer = 0.3f;

FingerTracker tracker;
Keyboard keyboard;
std::multimap<TouchRoute::Stage, std::unique_ptr<TouchRoute>> routes;

/// This frame's touches, less the swallowed ones.
std::vector<Touch> visible;
/// The pointer's finger; once that is over it stays for its position.
Touch pointerTouch{.phase = TouchPhase::Ended};
bool pointerIsCurrent = false;
/// The finger on its way along the routes.
Finger* delivering = nullptr;
/// Set by an interrupt from a handler: the touches of this frame not yet delivered go nowhere.
bool interruptedWhileDelivering = false;

/// Answers the touch as it comes out behind the last route, if it does.
std::optional<Touch> Route(Finger& finger) {
    const auto lastStage = finger.swallowedAt;
    Touch touch = finger.touch;
    for (const auto& [stage, route] : routes) {
        if (lastStage && stage > *lastStage) break;
        auto verdict = TouchRoute::Verdict::Pass;
        Guarded([&] { verdict = route->Receive(touch); });
        if (verdict == TouchRoute::Verdict::Pass || finger.swallowedAt) continue;
        finger.swallowedAt = stage;
        if (touch.began()) return std::nullopt;
        touch.phase = TouchPhase::Cancelled;
    }
    return lastStage ? std::nullopt : std::optional(touch);
}

bool TakesThePointer(const Finger& other) {
    if (other.hasBeenPointer) return false;
    // Drumming fingers overlap, so one that has only just landed may still have its turn.
    if (!pointerIsCurrent) return other.touch.age <= longestWaitForPointer;
    if (!other.touch.began() || pointerTouch.isOver()) return false;

    const Finger* found = tracker.Find(pointerTouch.finger);
    if (!found) return true;
    const Finger& holder = *found;
    if (holder.claimed) return other.claimed && holder.touch.isIdle();
    return holder.touch.isIdle() || (other.claimed && !holder.touch.hasDragged);
}

void MovePointer(bool cutShort) {
    pointerIsCurrent = pointerIsCurrent && !pointerTouch.isOver();
    bool delivered = false;
    for (const Touch& touch : visible)
        if (pointerIsCurrent && touch.finger == pointerTouch.finger) pointerTouch = touch, delivered = true;
    // A frame cut short by an interrupt may have lifted the pointer's finger without telling anyone; all its touches
    // are cancelled anyway, and the pointer with them.
    if (pointerIsCurrent && !delivered && cutShort) pointerTouch.phase = TouchPhase::Cancelled;

    for (const Touch& touch : visible) {
        Finger& finger = *tracker.Find(touch.finger);
        if (touch.isOver() || !TakesThePointer(finger)) continue;
        if (pointerIsCurrent) Input::OnPointerLost.RaiseGuarded();
        pointerTouch = touch;
        pointerTouch.phase = TouchPhase::Began;
        pointerIsCurrent = finger.hasBeenPointer = true;
    }
}

}

std::span<const Touch> Input::touches() {
    return visible;
}

bool Input::multiTouch() {
    return tracker.multiTouch;
}

void Input::SetMultiTouch(bool on) {
    tracker.multiTouch = on;
}

const Touch& Input::pointer() {
    return pointerTouch;
}

Vec2 Input::pointerPosition() {
    return delivering ? delivering->touch.position : pointerTouch.position;
}

bool Input::pointerWentDown() {
    return pointerTouch.began();
}

bool Input::pointerIsDown() {
    return !pointerTouch.isOver();
}

bool Input::pointerWentUp() {
    return pointerIsCurrent && pointerTouch.isOver();
}

bool Input::KeyWentDown(Key key) {
    return keyboard.WentDown(key);
}

bool Input::KeyIsDown(Key key) {
    return keyboard.IsDown(key);
}

bool Input::KeyWentUp(Key key) {
    return keyboard.WentUp(key);
}

const std::string& Input::typedText() {
    return keyboard.text();
}

void Input::AddRoute(TouchRoute::Stage stage, std::unique_ptr<TouchRoute> route) {
    routes.emplace(stage, std::move(route));
}

void Input::ClaimTouch() {
    if (!delivering || std::exchange(delivering->claimed, true)) return;
    if (pointerIsCurrent && TakesThePointer(*delivering)) OnPointerLost.RaiseGuarded();
}

void InputFeed::Push(const FingerEvent& event) {
    if (!Application::isInBackground()) tracker.Push(event);
}

void InputFeed::Push(const KeyEvent& event) {
    if (!Application::isInBackground()) keyboard.Push(event);
}

void InputFeed::Push(const TextEvent& event) {
    if (!Application::isInBackground()) keyboard.Push(event);
}

void InputFeed::Interrupt() {
    interruptedWhileDelivering = delivering != nullptr;
    tracker.Interrupt();
    keyboard.Interrupt();
}

void InputFeed::Deliver() {
    keyboard.BeginFrame();
    tracker.BeginFrame();

    // Callbacks may poll, so they must find this frame's touches already in place.
    visible.clear();
    for (const Finger& finger : tracker.fingers())
        if (!finger.swallowedAt) visible.push_back(finger.touch);

    std::vector<Touch> passed;
    bool cutShort = false;
    for (Finger& finger : tracker.fingers()) {
        if ((cutShort = std::exchange(interruptedWhileDelivering, false))) break;
        delivering = &finger;
        if (const auto touch = Route(finger)) passed.push_back(*touch);
    }
    delivering = nullptr;
    cutShort = cutShort || std::exchange(interruptedWhileDelivering, false);
    visible = std::move(passed);
    MovePointer(cutShort);
}

}
