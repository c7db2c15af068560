#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// The signal that the child has just done something, at which idle hints start their wait over.
class PlayerActivity {
public:
    static constexpr float LimitTime = 2;

    static inline Engine::Event<> PlayerActive;

    static void OnPlayerActive() { PlayerActive(); }
    /// Called every frame, it raises the event at once and then every `LimitTime` seconds.
    static void OnPlayerActiveLimit();

private:
    static inline float _limitTime = 0;
};

}
