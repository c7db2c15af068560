#pragma once

#include "engine/input/press_handler.h"
#include "engine/prelude.h"
#include "engine/scene/scene_event.h"

namespace Orbek {

/// Lets content bind calls to a finger landing on this node's collider, and to its lifting.
class MouseEventHandler final : public Engine::Component, public Engine::PressHandler {
public:
    Engine::SceneEvent<> mouseDown;
    Engine::SceneEvent<> mouseUp;

    void Describe(Engine::Fields& field) override {
        field("mouseDown", mouseDown);
        field("mouseUp", mouseUp);
    }

private:
    void OnPressed(const Engine::Touch&) override { mouseDown(); }
    void OnReleased(const Engine::Touch&) override { mouseUp(); }
};

}
