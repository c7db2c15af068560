#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/finger_tracker.h"
#include "engine/input/keyboard.h"
#include "engine/platform/application.h"

#include <map>

namespace Engine {

namespace {

using Finger = FingerTracker::Finger;

FingerTracker tracker;
Keyboard keyboard;
std::multimap<TouchRoute::Stage, std::unique_ptr<TouchRoute>> routes;

/// This frame's touches, less the swallowed ones.
std::vector<Touch> visible;
/// The pointer's finger; once that is over it stays for its position.
Touch pointer{.phase = TouchPhase::Ended};
bool pointerIsCurrent = false;
/// The finger on its way along the routes.
Finger* delivering = nullptr;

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

bool TakesThePointer(const Finger& newcomer) {
    if (!pointerIsCurrent) return true;
    const Finger& holder = *tracker.Find(pointer.finger);
    return !pointer.isOver() && holder.isResting() && (newcomer.claimed || !holder.claimed);
}

void MovePointer() {
    pointerIsCurrent = pointerIsCurrent && !pointer.isOver();
    // The holder is older than any newcomer, so it is brought up to date first.
    for (const Touch& touch : visible) {
        const bool isHolder = pointerIsCurrent && touch.finger == pointer.finger;
        if (!isHolder && !(touch.began() && TakesThePointer(*tracker.Find(touch.finger)))) continue;
        pointer = touch;
        pointerIsCurrent = true;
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

Vec2 Input::pointerPosition() {
    return delivering ? delivering->touch.position : pointer.position;
}

bool Input::pointerWentDown() {
    return pointer.began();
}

bool Input::pointerIsDown() {
    return !pointer.isOver();
}

bool Input::pointerWentUp() {
    return pointerIsCurrent && pointer.isOver();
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
    if (delivering) delivering->claimed = true;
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
    for (Finger& finger : tracker.fingers()) {
        delivering = &finger;
        if (const auto touch = Route(finger)) passed.push_back(*touch);
    }
    delivering = nullptr;
    visible = std::move(passed);
    MovePointer();
}

}
