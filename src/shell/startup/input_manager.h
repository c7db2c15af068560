#pragma once

#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "shell/startup/base_singleton.h"

/// Receives the first finger from the `InputManager`, through a collider on the layer "Touchable".
/// Points are in the world.
class InputBase : public Engine::Component {
public:
    virtual bool OnTouchDown(Vec2 /*point*/) { return false; }
    virtual bool OnTouchUp(Vec2 /*point*/) { return false; }
    virtual bool OnTouchMove(Vec2 /*point*/) { return false; }
    virtual bool OnTouchExit(Vec2 /*point*/) { return false; }

    /// While it holds focus it follows the finger wherever that goes.
    bool IsFocused() const { return focus; }

protected:
    bool focus = false;
};

/// Brings the first finger to the receiver under it, and to those that hold focus.
class InputManager final : public BaseSingleton<InputManager> {
public:
    /// The start-up hook.
    static void StaticAwake();

    void Init();
    void Release();

    void LockListener(bool lock) { lockTouchListener = lock; }
    bool IsListenerLocked() const { return lockTouchListener; }

    /// In the world: where the finger is or last was, and how far it has come in this frame.
    Vec2 GetTouchPosition() const { return touchPosition; }
    Vec2 GetDeltaPosition() const { return deltaPosition; }

    bool HasFocusedObjects() const { return !focused.empty(); }
    void SetFocus(const Ref<InputBase>& receiver) { focused.push_back(receiver); }
    /// Removes its first entry; it may have more.
    void RemoveFocus(const Ref<InputBase>& receiver);
    void ClearFocus() { focused.clear(); }

private:
    void OnInstanceSet() override;
    void OnUpdate() override;

    void Dispatch(const Engine::Touch& touch, Vec2 point);

    Engine::Physics::Layers touchInputMask;
    std::vector<Ref<InputBase>> focused;
    Vec2 touchPosition{0};
    Vec2 prevTouchPosition{0};
    Vec2 deltaPosition{0};
    bool lockTouchListener = false;
};

/// Holds focus for as long as the finger that landed on it stays down.
class SwipeButtonLevels : public InputBase {
public:
    bool OnTouchDown(Vec2 point) override;
    bool OnTouchUp(Vec2 point) override;
    bool OnTouchMove(Vec2 /*point*/) override { return true; }
    bool OnTouchExit(Vec2 point) override;

    void ButtonDown() {}
    void ButtonUp() {}
};
