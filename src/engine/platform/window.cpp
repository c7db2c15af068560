#include "engine/platform/window.h"

#include "engine/platform/screen.h"
#include "engine/platform/sdl/event_reader.h"
#include "engine/platform/sdl/painter.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

constexpr Size smallestWindow(320, 180);

#ifdef __SANITIZE_ADDRESS__
/// Keeps every library loaded so far, the OpenGL driver among them, until the end: what it still holds at exit is then
/// reachable, where an unloaded driver would leave its allocations looking leaked.
void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
#ifdef __SANITIZE_ADDRESS__
        // The leak checker stops every thread at exit, and can fall over the software rasterizer's pool of threads
        // as they wind down; one thread draws as well.
        setenv("LP_NUM_THREADS", "0", 0);
#endif
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
        // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
            SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Nothing is drawn with depth, and without a depth buffer the software rasteriser lays opaque and plain pieces by
    // its quick paths, at a fifth of the cost.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    if (!window) Fail("The window cannot be opened");
    const Size smallest = glm::min(smallestWindow, options.size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, bool offscreen) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, offscreen ? flags : flags | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Fail("OpenGL cannot be started");
    return renderer;
}

}

struct Window::Parts {
    explicit Parts(const Options& options)
        : offscreen(options.offscreen), video(offscreen), window(OpenWindow(options), SDL_DestroyWindow),
          renderer(OpenRenderer(window.get(), offscreen), SDL_DestroyRenderer), painter(renderer.get()) {}

    void UpdateScreen() {
        if (offscreen) return;
        Size points, pixels;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        if (pixels != Screen::size()) Screen::SetSize(pixels.x, pixels.y);
        events.SetSizes(points, pixels);
        Screen::sleepTimeout() == Screen::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    Sdl::Painter painter;
    Sdl::EventReader events;
};

namespace {

/// The window on a display, for `ClearToBlack`.
SDL_Renderer* shown = nullptr;

}

Window::Window(const Options& options) {
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver never frees what it sets up, and is unloaded before a leak could be laid at its door.
    const __lsan::ScopedDisabler driversOwn;
#endif
    parts = std::make_unique<Parts>(options);
#ifdef __SANITIZE_ADDRESS__
    KeepLoadedLibraries();
#endif
    parts->UpdateScreen();
    if (!options.offscreen) shown = parts->renderer.get();
    const int display = SDL_GetWindowDisplayIndex(parts->window.get());
    if (float dpi = 0; !options.offscreen && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}

Window::~Window() {
    if (shown == parts->renderer.get()) shown = nullptr;
}

void Window::ClearToBlack() {
    if (!shown) return;
    SDL_SetRenderTarget(shown, nullptr);
    SDL_SetRenderDrawColor(shown, 0, 0, 0, 255);
    SDL_RenderClear(shown);
    SDL_RenderPresent(shown);
}

std::vector<WindowEvent> Window::PollEvents() {
    SDL_PumpEvents();
    parts->UpdateScreen();
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = parts->events.Read(event)) events.push_back(std::move(*translated));
    return events;
}

void Window::WaitForEvents(float seconds) {
    SDL_WaitEventTimeout(nullptr, RoundToInt(seconds * 1000));
}

void Window::Present(const DrawList& list) {
    parts->painter.UploadResident();
    parts->painter.Paint(list);
    SDL_RenderPresent(parts->renderer.get());
}

Bitmap Window::Capture(const DrawList& list) {
    return parts->painter.Capture(list);
}

}
