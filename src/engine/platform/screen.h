#pragma once

#include "engine/core/geometry.h"

#include <initializer_list>

namespace Engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the game knows of the display. The window keeps it up to date; without a window it is whatever was set.
/// Everything is in pixels from the bottom left corner.
class Screen {
public:
    /// What notches and rounded corners take from each edge.
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// The sleep time-outs that are not a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleep = -2;

    static Size size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    /// Width over height; 1 while the screen has no size.
    static float aspect();
    static void SetSize(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    /// The whole screen less the insets.
    static Rect safeArea();
    static void SetSafeInsets(const Insets& insets);

    /// Follows the screen's shape until it is set.
    static Orientation orientation();
    static void SetOrientation(Orientation orientation);
    static bool isLandscape();

    /// Whether auto-rotation may turn the screen this way; at first, the two landscape ways.
    static bool Allows(Orientation orientation);
    static void SetAllowedOrientations(std::initializer_list<Orientation> orientations);

    /// Seconds without a touch before the display may dim, NeverSleep or SystemSleep.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}
