/*
 * Translates one SDL event at a time into at most one engine event; those of no interest give
 * none. The mouse's left button is treated as a finger, so mouse and touch meet in ReadFinger,
 * which numbers the fingers that are down and turns positions into pixels from the bottom left.
 * Those positions rest on the sizes last given to SetSizes.
 */
#include "engine/platform/sdl/event_reader.h"

#include <ranges>

namespace Engine::Sdl {
namespace {

using Phase = FingerEvent::Phase;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_n: return Key::N;
    case SDLK_r: return Key::R;
    case SDLK_F12: return Key::F12;
    default: return Key::None;
    }
}

std::optional<WindowEvent> ReadKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Repeats are dropped, so a key held down gives one press and one release.
    if (key == Key::None || event.repeat) return std::nullopt;
    return KeyEvent{key, event.state == SDL_PRESSED};
}

std::optional<WindowEvent> ReadWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED: return BackgroundEvent{true};
    // Maximizing a window that was not minimized also lands here, so an end of the background can
    // be reported with no start before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return BackgroundEvent{false};
    default: return std::nullopt;
    }
}

}

void EventReader::SetSizes(Size inPoints, Size inPixels) {
    // At least 1 each way, since ReadMouse divides by it.
    points = glm::max(inPoints, 1);
    pixels = inPixels;
}

std::optional<WindowEvent> EventReader::Read(const SDL_Event& event) {
    // Reads the touch member of SDL's union, so it may be called only for the finger events.
    const auto finger = [&](Phase phase) {
        return ReadFinger(phase, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
    case SDL_FINGERDOWN: return finger(Phase::Down);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Up);
    case SDL_MOUSEMOTION: return ReadMouse(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return ReadMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ReadKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return ReadWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return BackgroundEvent{true};
    case SDL_APP_DIDENTERFOREGROUND: return BackgroundEvent{false};
    case SDL_QUIT: return CloseEvent{};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> EventReader::ReadMouse(Phase phase, int x, int y) {
    // Brings the mouse to the 0 to 1 range in which SDL reports touches. In a window of 1280 x 720
    // points and 2560 x 1440 pixels, (320, 180) becomes (0.25, 0.25), and ReadFinger makes that
    // (640, 1080).
    return ReadFinger(phase, {SDL_MOUSE_TOUCHID, 0}, Vec2(x, y) / points);
}

std::optional<WindowEvent> EventReader::ReadFinger(Phase phase, FingerId id, Vec2 fromTopLeft) {
    // A finger takes the lowest free number and keeps it until it lifts: with 0, 1 and 2 down, if
    // 1 lifts, the next to land is 1 again. A second Down for the same finger keeps its number.
    if (phase == Phase::Down && !fingersDown.contains(id)) {
        int lowestFree = 0;
        while (std::ranges::count(fingersDown | std::views::values, lowestFree) > 0) ++lowestFree;
        fingersDown[id] = lowestFree;
    }
    const auto down = fingersDown.find(id);
    if (down == fingersDown.end()) return std::nullopt; // A hovering mouse is no finger.
    const FingerEvent event{phase, down->second, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels};
    // Erased only now, as the event takes its number from this entry.
    if (phase == Phase::Up) fingersDown.erase(down);
    return event;
}

}
