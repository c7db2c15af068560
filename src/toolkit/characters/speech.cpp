/*
 * Loops an animation on the head track and hooks its end to the voice's stop.
 */
#include "toolkit/characters/speech.h"

namespace Orbek::Characters {

Zelk::Audio::PlayingSound Speak(Engine::Skeleton& figure, const Zelk::Audio::PlayingSound& voice,
                                std::string_view animation) {
    if (!voice) return voice;
    Engine::AnimationState& state = figure.state();
    const std::weak_ptr<Engine::TrackEntry> talking = state.SetAnimation(speechTrack, animation, true);
    voice.OnStop(&figure.host(), [&state, talking] {
        // The track is cleared only if this call's own entry is still on it.
        const auto entry = talking.lock();
        if (entry && state.current(speechTrack) == entry) state.SetEmptyAnimation(speechTrack, speechRestMix);
    });
    return voice;
}

}
