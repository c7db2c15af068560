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
#include "framework/scenes/scene_loader_base.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <random>

using namespace Engine;

namespace {

struct EventRouter {
    void operator()(const CloseEvent&) const { Application::Quit(); }
    void operator()(const FocusEvent& event) const { Application::SetFocus(event.focused); }
    void operator()(const BackgroundEvent& event) const { Application::SetBackground(event.inBackground); }
    void operator()(const auto& input) const { InputFeed::Push(input); }
};

/// Sends the start's first transition to `scene` in place of the selection screen, as soon as it begins.
void RedirectFirstScene(std::string& scene) {
    if (scene.empty() || !Zelk::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    Zelk::SceneManagement::SceneLoaderBase::SetTargetScene(scene);
    scene.clear();
}

void RunUntilQuit(Window& window, std::string firstScene) {
    FramePacer pacer;
    DrawList frame;
    while (!Application::quitRequested()) {
        const int ticks = pacer.Wait();
        for (const WindowEvent& event : window.PollEvents()) std::visit(EventRouter{}, event);
        if (Application::isInBackground()) {
            window.WaitForEvents(0.25f); // Short enough to notice a signal.
            continue;
        }
        for (int i = 0; i < ticks; ++i) {
            FrameLoop::Step();
            RedirectFirstScene(firstScene);
        }
        BuildFrame(frame);
        window.Present(frame);
    }
}

void Play(const App::Options& options, const std::string& firstScene) {
    // Decoded pictures and the GPU's copies of them are megabytes each and mostly short-lived. Past the first such
    // free, glibc would keep them on its heap, which seldom shrinks; this way each goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Application::QuitOnSignals();
    Device::UseHost();
    if (options.home.empty()) Files::UseUserFolders();
    App::Prepare(options, std::random_device{}());

    if (!firstScene.empty() && !World::CanLoad(firstScene))
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", firstScene));

    Window window({.title = "Pimlo", .size = options.size, .fullscreen = options.fullscreen});
    SoundOutput::OpenDevice();
    World::Start();
    RunUntilQuit(window, firstScene);
    App::Finish();
    SoundOutput::Close();
}

}

int main(int argc, char** argv) {
    App::Options options;
    std::string firstScene;
    const auto addOwnOptions = [&](CLI::App& parser) {
        parser
            .add_option("--scene", firstScene, "Start in this scene, such as MiniGame11, in place of the title screen")
            ->type_name("NAME");
    };
    if (const auto exitCode =
            App::ParseOptions(argc, argv, "Pimlo: games for children of three to six.", options, addOwnOptions))
        return *exitCode;

    try {
        Play(options, firstScene);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pimlo: {}\n", error.what());
        return 1;
    }
}
