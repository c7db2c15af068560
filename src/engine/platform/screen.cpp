/*
 * Holds what is known of the display in one struct private to this code, which the setters
 * overwrite and the getters read. The orientation and the safe area are worked out from it on each
 * call, so they follow a new size at once. Only the sleep time-out also reaches SDL.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Display {
    Size size{1280, 720};
    float dpi = 160;
    Screen::Insets insets;
    std::optional<Orientation> orientation;
    std::vector<Orientation> allowed{Orientation::LandscapeLeft, Orientation::LandscapeRight};
    int sleepTimeout = Screen::SystemSleep;
} display;

}

Size Screen::size() {
    return display.size;
}

float Screen::aspect() {
    // Divided as floats: 1280 by 720 gives about 1.78, where whole numbers would give 1.
    return width() > 0 && height() > 0 ? float(width()) / float(height()) : 1.f;
}

void Screen::SetSize(int width, int height) {
    display.size = {width, height};
}

float Screen::dpi() {
    return display.dpi;
}

void Screen::SetDpi(float dpi) {
    display.dpi = dpi;
}

Rect Screen::safeArea() {
    const Insets& cut = display.insets;
    const Vec2 corner{cut.left, cut.bottom};
    // The maximum keeps the area from turning inside out: on a width of 100 with 60 cut from each
    // side, both edges end at 60 and the width is 0.
    return {corner, glm::max(corner, Vec2(size()) - Vec2(cut.right, cut.top))};
}

void Screen::SetSafeInsets(const Insets& insets) {
    display.insets = insets;
}

Orientation Screen::orientation() {
    // A square counts as portrait. Once SetOrientation has been called, the shape no longer
    // matters.
    return display.orientation.value_or(width() > height() ? Orientation::LandscapeLeft : Orientation::Portrait);
}

void Screen::SetOrientation(Orientation orientation) {
    display.orientation = orientation;
}

bool Screen::isLandscape() {
    return orientation() == Orientation::LandscapeLeft || orientation() == Orientation::LandscapeRight;
}

bool Screen::Allows(Orientation orientation) {
    return std::ranges::find(display.allowed, orientation) != display.allowed.end();
}

void Screen::SetAllowedOrientations(std::initializer_list<Orientation> orientations) {
    // Replaces the earlier list; after an empty one, Allows is false for every orientation.
    display.allowed = orientations;
}

int Screen::sleepTimeout() {
    return display.sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    display.sleepTimeout = seconds;
    // A desktop keeps its own delay: all that we can say is whether it applies.
    if (seconds == NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}
