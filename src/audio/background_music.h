#pragma once

#include "engine/prelude.h"
#include "engine/sound/sound_clip.h"

/// A scene's tune. When the scene before had the same one, it plays on without a break.
class BackgroundMusic final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    Asset<Engine::SoundClip> _backgroundMusic;
    float _volume = 1;
};
