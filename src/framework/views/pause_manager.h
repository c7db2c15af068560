#pragma once

#include "engine/prelude.h"
#include "framework/runtime/safe_event.h"

namespace Zelk {

/// The game's one pause, which stops game time and all sound.
class PauseManager {
public:
    /// Raised with the new state, when it changes.
    static inline SafeEvent<bool> OnPause;

    /// The game's own pause. Coming back from the background does not end it.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused() { return pauseState; }

    /// The start-up hook: from now on the game is paused while it is in the background.
    static void StaticAwake();

private:
    static void OnApplicationPause(bool pause);
    static void ApplyPauseState(bool newState);
    /// Undoes whatever sets time going again during the pause.
    static Routine UpdateTimeScale();

    static inline bool pauseState = false;
    static inline bool allowAppPause = true;
};

}
