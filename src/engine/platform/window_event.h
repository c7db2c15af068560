#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <variant>

namespace Engine {

enum class Key { None, Escape, Enter, Backspace, Tab, Space, Left, Right, Up, Down, N, R, F12 };

/// A finger on the window. The mouse's left button is finger 0; real fingers take the lowest free number.
struct FingerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int finger = 0;
    Vec2 position{0}; ///< Screen pixels from the bottom left.
};

/// A device's back key arrives as Escape. Holding a key does not repeat it.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool focused = true;
};

/// The window was minimised or restored; on a device, the application left or came back.
struct BackgroundEvent {
    bool inBackground = true;
};

struct CloseEvent {};

using WindowEvent = std::variant<FingerEvent, KeyEvent, TextEvent, FocusEvent, BackgroundEvent, CloseEvent>;

}
