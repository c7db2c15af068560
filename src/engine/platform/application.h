#pragma once

#include "engine/core/event.h"

namespace Engine {

/// The program's life as the system sees it. The main loop reports what happens to the window, runs no frame in the
/// background, and ends with Shutdown() once a quit is requested; the game listens to the notices.
class Application {
public:
    /// True on leaving for the background, false on coming back.
    static inline Event<bool> OnPause;
    static inline Event<bool> OnFocus;
    static inline Event<> OnQuit;

    static bool isInBackground();
    /// Leaving takes the focus too, and saves the preferences: the system may end us there without a word.
    static void SetBackground(bool background);

    static bool hasFocus();
    static void SetFocus(bool focus);

    /// Asks the main loop to end after this frame.
    static void Quit();
    static bool quitRequested();
    /// Makes SIGTERM, SIGINT and SIGHUP ask for a quit, where they would end the process with nothing saved.
    static void QuitOnSignals();

    /// Raises OnQuit, the first time, and saves the preferences.
    static void Shutdown();
};

}
