/*
 * Remembers the clip last asked for, so that stopping, also on destruction, needs no name; the
 * stream group must still be the one the clip was started in.
 */
#include "toolkit/effects/background_sound.h"

#include "audio/audio_controller.h"

namespace Orbek {

void BackgroundSoundBase::PlaySound(const std::string& clip) {
    _clip = clip;
    if (!_clip.empty()) AudioController::PlaySound(_clip, streamGroup, volume, true);
}

void BackgroundSoundBase::StopSound() {
    if (!_clip.empty() && AudioController::IsSoundPlaying(_clip, streamGroup))
        AudioController::StopSound(_clip, streamGroup);
}

void BackgroundSoundBase::Describe(Engine::Fields& field) {
    field("volume", volume);
    field("streamGroup", streamGroup);
}

// Both declared sounds give an empty name, so the example starts silent; a value outside the enum
// throws.
std::string BackgroundSoundExample::ClipOf(Sound source) {
    if (source == Sound::None || source == Sound::BackgroundMusic) return {};
    throw std::out_of_range("source");
}

void BackgroundSoundExample::Describe(Engine::Fields& field) {
    BackgroundSoundBase::Describe(field);
    field("sound", sound);
}

}
