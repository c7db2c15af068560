/*
 * Turns the first touch of each frame into calls on receivers. OnUpdate converts the touch to a
 * world point, and Dispatch gives it to the receivers that hold focus, then to the one under the
 * finger if it has none. A receiver such as SwipeButtonLevels enters itself in the focus list on
 * touch down and leaves it on touch up, and in between it gets the moves even when the finger is
 * off its collider.
 */
#include "shell/startup/input_manager.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"

using Engine::TouchPhase;

namespace {

constexpr float rayLength = 20;

void Deliver(InputBase& receiver, TouchPhase phase, Vec2 point) {
    switch (phase) {
    case TouchPhase::Began: receiver.OnTouchDown(point); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: receiver.OnTouchMove(point); break;
    case TouchPhase::Ended: receiver.OnTouchUp(point); break;
    case TouchPhase::Cancelled: receiver.OnTouchExit(point); break;
    }
}

}

void InputManager::StaticAwake() {
    // Asking for the name is what brings the manager into being, as Instance creates it on first
    // use.
    Log::Info("{} initialized", Instance().node().name);
}

void InputManager::Init() {
    Log::Info("InputManager - Init");
    focused.clear();
    touchPosition = prevTouchPosition = deltaPosition = Vec2(0);
}

void InputManager::Release() {
    Log::Info("InputManager - Release");
    ClearFocus();
}

void InputManager::RemoveFocus(const Ref<InputBase>& receiver) {
    if (const auto found = std::ranges::find(focused, receiver); found != focused.end()) focused.erase(found);
}

void InputManager::OnInstanceSet() {
    touchInputMask = {"Touchable"};
    Init();
}

void InputManager::OnUpdate() {
    prevTouchPosition = touchPosition;
    if (lockTouchListener) return;

    if (const auto camera = Engine::Camera::main(); camera && Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::touches().front();
        const Vec2 point = camera->ScreenToWorld(touch.position);
        Dispatch(touch, point);
        touchPosition = point;
        // A new touch may land far from the last. Without this, a finger lifted at (1, 1) and put
        // down at (5, 1) would count as a drag of (4, 0).
        if (touch.began()) prevTouchPosition = point;
    }
    deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::Dispatch(const Engine::Touch& touch, Vec2 point) {
    if (!touch.began()) {
        const auto receivers = focused; // They let go of focus on the way.
        // The newest focus comes first. Each receiver is checked just before its turn, as an
        // earlier one may have destroyed it or taken its focus.
        for (const Ref<InputBase>& receiver : receivers | std::views::reverse)
            if (receiver && receiver->IsFocused()) Deliver(*receiver, touch.phase, point);
    }

    const Engine::RayHit hit = Engine::Physics::Raycast(point, Vec2(0), rayLength, touchInputMask);
    const Ref<InputBase> receiver = hit ? hit.collider->node().Get<InputBase>() : nullptr;
    if (receiver && !receiver->IsFocused()) Deliver(*receiver, touch.phase, hit.point);
}

bool SwipeButtonLevels::OnTouchDown(Vec2) {
    focus = true;
    InputManager::Instance().SetFocus(this);
    return true;
}

bool SwipeButtonLevels::OnTouchUp(Vec2) {
    // Touch up can come twice in one frame, from the focus list and then from the raycast once
    // focus is gone. The exchange lets just the first remove the entry.
    if (std::exchange(focus, false)) InputManager::Instance().RemoveFocus(this);
    return true;
}

bool SwipeButtonLevels::OnTouchExit(Vec2) {
    focus = false;
    return true;
}
