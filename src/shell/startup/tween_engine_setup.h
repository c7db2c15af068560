#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Makes room for the game's tweens, and holds them all still, real-time ones too, while the game is paused.
class TweenEngineSetup {
public:
    /// The start-up hook.
    static void InitDefault();
    static void OnPause(bool paused);

private:
    static inline std::vector<Tween> paused_tweens;
};

}
