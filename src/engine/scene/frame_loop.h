#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The places in a frame at which the engine's systems run; see `FrameLoop::Step` for the whole order.
enum class Phase { Platform, Input, Physics, Tweens, Animation, Layout, FrameEnd };

/// Moves the game on, one tick at a time. Drawing is not part of a step.
class FrameLoop {
public:
    static void Step();

    /// Runs the action at the end of this frame, when destruction happens.
    static void AtEndOfFrame(Action action);

private:
    friend class Component;
    friend class Node;
    friend class World;

    /// Gives a newly enabled component its start and its updates.
    static void Enlist(Component& component);
    static void StartNewcomers();
    static void TellAll(void (Component::*hook)());
    static void DropDisabled();

    /// Keeps a destroyed object's memory to the end of the frame: its methods may still be on the stack.
    static void Bury(std::unique_ptr<Object> object);
    static void FreeBuried();
};

}
