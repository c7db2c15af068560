#pragma once

#include "engine/platform/window_event.h"

#include <SDL.h>
#include <map>
#include <optional>

namespace Engine::Sdl {

/// Turns SDL's events into the engine's.
class EventReader {
public:
    /// The window's size in the desktop's points, in which the mouse is reported, and in pixels.
    void SetSizes(Size points, Size pixels);

    std::optional<WindowEvent> Read(const SDL_Event& event);

private:
    using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<WindowEvent> ReadFinger(FingerEvent::Phase phase, FingerId id, Vec2 fromTopLeft);
    std::optional<WindowEvent> ReadMouse(FingerEvent::Phase phase, int x, int y);

    Vec2 points{1};
    Vec2 pixels{1};
    std::map<FingerId, int> fingersDown;
};

}
