#include "engine/platform/application.h"

#include "engine/platform/preferences.h"

#include <atomic>
#include <csignal>
#include <utility>

namespace Engine {

namespace {

bool inBackground = false;
bool focused = true;
bool shutDown = false;
// A signal may be handled on any thread, the sound device's among them.
std::atomic<bool> quitting = false;

}

bool Application::isInBackground() {
    return inBackground;
}

void Application::SetBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    if (background) {
        SetFocus(false);
        OnPause.RaiseGuarded(true);
        Preferences::Save();
    } else {
        OnPause.RaiseGuarded(false);
        SetFocus(true);
    }
}

bool Application::hasFocus() {
    return focused;
}

void Application::SetFocus(bool focus) {
    if (std::exchange(focused, focus) != focus) OnFocus.RaiseGuarded(focus);
}

void Application::Quit() {
    quitting = true;
}

bool Application::quitRequested() {
    return quitting;
}

void Application::QuitOnSignals() {
    // No SA_RESTART: a loop that is blocked on its input has to wake and see the request.
    struct sigaction action {};
    action.sa_handler = [](int) { Quit(); };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void Application::Shutdown() {
    if (!std::exchange(shutDown, true)) OnQuit.RaiseGuarded();
    Preferences::Save();
}

}
