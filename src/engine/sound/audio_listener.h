#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The player's ear. Nothing is placed in space, so its volume and pause are the whole game's, and the component only
/// marks a scene's ear: sound is heard with or without one.
class AudioListener final : public Component {
public:
    static float volume() { return volume_; }
    static void SetVolume(float volume) { volume_ = volume; }

    /// While the listener is paused every source holds its place, but for those that ignore the pause.
    static bool isPaused() { return paused; }
    static void SetPaused(bool pause) { paused = pause; }

private:
    static inline float volume_ = 1;
    static inline bool paused = false;
};

}
