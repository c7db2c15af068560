/*
 * Starts the assigned clip as music at the stored volume when the component starts; without a clip
 * it does nothing.
 */
#include "audio/background_music.h"

#include "audio/audio_controller.h"

void BackgroundMusic::Describe(Engine::Fields& field) {
    field("_backgroundMusic", _backgroundMusic);
    field("_volume", _volume);
}

void BackgroundMusic::OnStart() {
    if (_backgroundMusic) AudioController::PlayMusic(_backgroundMusic, _volume);
}
