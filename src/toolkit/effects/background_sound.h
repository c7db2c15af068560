#pragma once

#include "audio/stream_group.h"
#include "engine/prelude.h"

namespace Orbek {

/// A looped sound that lasts no longer than this component.
class BackgroundSoundBase : public Engine::Component {
public:
    float volume = 1;
    Zelk::StreamGroup streamGroup = Zelk::StreamGroup::FX;

    /// An empty name plays nothing.
    void PlaySound(const std::string& clip);
    void StopSound();

    void Describe(Engine::Fields& field) override;

protected:
    void OnDestroy() override { StopSound(); }

private:
    std::string _clip;
};

/// The pattern for a game's own: name its sounds, and give each a clip.
class BackgroundSoundExample final : public BackgroundSoundBase {
public:
    enum class Sound { None, BackgroundMusic };

    Sound sound = Sound::None;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override { PlaySound(ClipOf(sound)); }

    static std::string ClipOf(Sound source);
};

}
