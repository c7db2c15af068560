/*
 * Gives the interface tests a screen of known size, a way to put nodes on a canvas, and lookups of
 * rectangles by node path.
 */
#pragma once

#include "engine/graphics/frame.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/touching.h"

namespace Testing {

/// A screen of 400 by 200, with a canvas whose units are its pixels.
class UiTest : public EngineTest {
protected:
    // Set before a derived fixture's constructor runs, so that one may already call Show there.
    UiTest() { Engine::Screen::SetSize(400, 200); }

    /// `children` is a YAML list of nodes, not indented.
    void Show(const std::string& children) {
        std::string yaml = "nodes:\n- name: Canvas\n  Canvas: {}\n  CanvasScaler: {mode: Pixels}\n  children:";
        // The two spaces after each line break nest the list under the canvas. The text has to
        // begin with a line break, or its first node would end up on the line of "children:".
        for (char letter : children) yaml += letter == '\n' ? "\n  " : std::string(1, letter);
        LoadScene(yaml);
        RunFrames();
    }

    // The path must lead to a node with a RectTransform, as the result is dereferenced at once.
    static Engine::RectTransform& RectOf(std::string_view path) { return *Get<Engine::RectTransform>(path); }
    static Vec2 Middle(std::string_view path) { return RectOf(path).screenRect().center(); }

    Engine::Bitmap Picture() {
        // The window is made at the first picture and kept for later ones, so tests that take none
        // do without it.
        if (!window) window.emplace(Engine::Window::Options{.offscreen = true});
        Engine::DrawList list;
        Engine::BuildFrame(list);
        return window->Capture(list);
    }

private:
    std::optional<Engine::Window> window;
};

}
