// The part of AudioControllerBase that turns names and clips into requests.

#include "audio/audio_controller_base.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/text.h"

namespace Zelk::Audio {

namespace {

/// Always with a full stop, whatever the locale. What is not a number is no pause.
float ReadSeconds(std::string_view text) {
    const float seconds = Utils::ParseNumber<float>(Engine::Trim(text)).value_or(0);
    // Text can parse to infinity or NaN, and either would spoil the sum of pauses it is added to.
    return std::isfinite(seconds) ? seconds : 0;
}

// Answers a request without clips instead of failing, so the caller's chain of setters and Start
// still works.
AudioHandler Refuse(const std::string& error, AudioHandler::Place caller) {
    AudioControllerBase::LogMessage(error, true);
    return AudioHandler({}, caller);
}

}

Clip AudioControllerBase::GetSound(const std::string& snd_name) {
    state();
    return LocalizationManager::GetSound(snd_name);
}

AudioHandler AudioControllerBase::Play(const std::string& snd_name, Place caller) {
    const Clip clip = GetSound(snd_name);
    // A name without a clip also gives an empty request, so the chain goes on.
    return clip ? Play(clip, caller) : AudioHandler({}, caller);
}

AudioHandler AudioControllerBase::Play(const Clip& clip, Place caller) {
    return Play(std::vector{clip}, caller);
}

AudioHandler AudioControllerBase::Play(const std::vector<Clip>& clips, Place caller) {
    state();
    if (clips.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!", caller);
    // Only the first clip is checked, since a takeover looks it up by name; later ones may be
    // null.
    if (!clips.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.", caller);
    return AudioHandler(clips, caller);
}

AudioHandler AudioControllerBase::Play(const Names& names, Place caller) {
    if (names.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!", caller);
    // The loop below would give one clip an interval of 0, and a request with intervals no longer
    // counts as a single clip.
    if (names.size() == 1) return Play(names.front(), caller);

    std::vector<Clip> clips;
    std::vector<float> pauses;
    float pending = 0;
    // Keeps one pause per clip found. For {"a", "||0.5", "||0.25", "b", "||1"} the clips are a and
    // b, and the pauses become {0, 0.75, 1}. If b is not found, its 0.75 stays pending and is
    // added to what follows.
    for (const std::string& name : names) {
        if (name.starts_with(PAUSE)) {
            pending += ReadSeconds(std::string_view(name).substr(PAUSE.size()));
        } else if (const Clip clip = GetSound(name)) {
            pauses.push_back(std::exchange(pending, 0));
            clips.push_back(clip);
        }
    }
    if (clips.empty())
        return Refuse(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(names, ", ")), caller);
    // A pause after the last clip makes the list one longer than the clips.
    if (pending > 0) pauses.push_back(pending);
    return AudioHandler(std::move(clips), caller).Intervals(std::move(pauses));
}

AudioHandler AudioControllerBase::PlayRandom(const Names& names, Place caller) {
    return Play(Random::Pick(names), caller);
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Clip>& clips, Place caller) {
    return Play(Random::Pick(clips), caller);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& snd_name, float volume, bool loop) {
    // With duplicates refused, asking for the tune that already plays in the group adjusts its
    // volume and looping instead of starting it over.
    return Play(snd_name).LikeMusic().Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayMusic(const Clip& clip, float volume, bool loop) {
    return Play(clip).LikeMusic().Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    // As with music, a voice line that is already playing is taken over, not doubled.
    return Play(snd_name).LikeVoice().Volume(volume_override).AllowDuplicate(false).Loop(loop).Start();
}

}
