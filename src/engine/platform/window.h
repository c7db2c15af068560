#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/platform/window_event.h"

namespace Engine {

/// Where draw lists become pixels and touches come from. There is at most one at a time.
class Window {
public:
    struct Options {
        std::string title;
        Size size{1280, 720};
        bool fullscreen = false;
        /// Needs no display and shows nothing: for `Capture` only. It leaves `Screen` alone.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` with a message for the player when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    /// What has happened since the last call. Also brings `Screen` up to date with the window's size.
    std::vector<WindowEvent> PollEvents();
    /// Sleeps until there is an event to poll, or the time has passed: for while in the background.
    void WaitForEvents(float seconds);

    /// Shows the frame. Every texture that exists is uploaded now, in the frame or not, so that the work falls on a
    /// scene's first frame and not in the middle of play.
    void Present(const DrawList& list);
    /// Draws the frame into memory instead, at the list's own size.
    Bitmap Capture(const DrawList& list);

    /// Shows black at once in the window there is, if it is on a display; the next frame is drawn over it.
    static void ClearToBlack();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}
