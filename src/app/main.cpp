#include "app/game.h"
#include "engine/graphics/frame.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/sound/sound_output.h"

#include <random>

using namespace Engine;

namespace {

struct EventRouter {
    void operator()(const CloseEvent&) const { Application::Quit(); }
    void operator()(const FocusEvent& event) const { Application::SetFocus(event.focused); }
    void operator()(const BackgroundEvent& event) const { Application::SetBackground(event.inBackground); }
    void operator()(const auto& input) const { InputFeed::Push(input); }
};

void RunUntilQuit(Window& window) {
    FramePacer pacer;
    DrawList frame;
    while (!Application::quitRequested()) {
        const int ticks = pacer.Wait();
        for (const WindowEvent& event : window.PollEvents()) std::visit(EventRouter{}, event);
        if (Application::isInBackground()) {
            window.WaitForEvents(0.25f); // Short enough to notice a signal.
            continue;
        }
        for (int i = 0; i < ticks; ++i) FrameLoop::Step();
        BuildFrame(frame);
        window.Present(frame);
    }
}

void Play(const App::Options& options) {
    Application::QuitOnSignals();
    Device::UseHost();
    if (options.home.empty()) Files::UseUserFolders();
    App::Prepare(options, std::random_device{}());

    Window window({.title = "Pimlo", .size = options.size, .fullscreen = options.fullscreen});
    SoundOutput::OpenDevice();
    World::Start();
    RunUntilQuit(window);
    App::Finish();
    SoundOutput::Close();
}

}

int main(int argc, char** argv) {
    App::Options options;
    if (const auto exitCode = App::ParseOptions(argc, argv, "Pimlo: games for children of three to six.", options))
        return *exitCode;

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pimlo: {}\n", error.what());
        return 1;
    }
}
