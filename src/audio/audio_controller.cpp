/*
 * Turns one-call sound requests into the base class's request chain. Each PlaySound builds a
 * request with Play, has Shape set its group, volume and loop, and starts it. The forms without a
 * source return the playing sound, while those with one go through StartOn and return seconds.
 * SpecialAudioController puts a language check in front of the same calls.
 */
#include "audio/audio_controller.h"

#include "framework/localization/localization_manager.h"

namespace Zelk {

namespace {

using Audio::AudioHandler;

// The settings shared by every PlaySound form are applied here, so a new common setting belongs
// here too. The request is taken by value and moved out again, so callers pass temporaries.
AudioHandler Shape(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return std::move(request.Group(group).Volume(volume).Loop(loop));
}

// Makes one equal interval for each name: three names and 0.5 give {0.5, 0.5, 0.5}. Zero or a
// negative interval adds nothing and leaves the request as Play built it.
AudioHandler Spaced(const AudioController::Names& names, float interval) {
    AudioHandler request = AudioController::Play(names);
    if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
    return request;
}

// Pitch and callback are set while this is still a request, as Start turns it into a playing
// sound. The time is read straight after the start, so it is the whole length still to come and
// not a value that is kept up to date.
float StartOn(const AudioController::Source& source, AudioHandler request, float pitch, Action on_complete) {
    return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

}

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return Shape(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const Clip& clip, StreamGroup group, float volume_override, bool loop) {
    return Shape(Play(clip), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<Clip>& clips, StreamGroup group,
                                        const std::vector<float>& intervals, float volume_override, bool loop) {
    // Intervals are passed on even when the list is empty, which is the default.
    return Shape(Play(clips).Intervals(intervals), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const Names& names, StreamGroup group, float interval, float volume_override,
                                        bool loop) {
    return Shape(Spaced(names, interval), group, volume_override, loop).Start();
}

float AudioController::PlaySound(const std::string& snd_name, const Source& custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Shape(Play(snd_name), group, volume_override, loop), pitch, on_complete);
}

float AudioController::PlaySound(const Clip& clip, const Source& custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Shape(Play(clip), group, volume_override, loop), pitch, on_complete);
}

float AudioController::PlaySound(const std::vector<Clip>& clips, const Source& custom_src, StreamGroup group,
                                 const std::vector<float>& intervals, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    return StartOn(custom_src, Shape(Play(clips).Intervals(intervals), group, volume_override, loop), pitch,
                   on_complete);
}

float AudioController::PlaySound(const Names& names, const Source& custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Shape(Spaced(names, interval), group, volume_override, loop), pitch, on_complete);
}

// Reaches all music-like groups or all the others, not a single group. The base setters are called
// without save_prefs, so nothing is stored.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music)
        SetMusicVolume(volume);
    else
        SetSoundsVolume(volume);
}

}

namespace Extensions {

namespace {

// Asked afresh on every call, so a change of language counts from the next sound on.
bool IsRussian() {
    return Zelk::LocalizationManager::GetLanguage() == Language::Russian;
}

}

PlayingSound SpecialAudioController::PlaySound(const std::string& snd_name, StreamGroup streamGroup,
                                               float volume_override, bool loop) {
    // Returns before a request is built, so in other languages the name is not even looked up.
    if (!IsRussian()) return PlayingSound::Empty;
    return AudioController::PlaySound(snd_name, streamGroup, volume_override, loop);
}

PlayingSound SpecialAudioController::PlaySound(const Clip& clip, StreamGroup streamGroup, float volume_override,
                                               bool loop) {
    if (!IsRussian()) return PlayingSound::Empty;
    return AudioController::PlaySound(clip, streamGroup, volume_override, loop);
}

// The group is not a parameter here, unlike in PlaySound; the base's PlayVoice settles it.
PlayingSound SpecialAudioController::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    if (!IsRussian()) return PlayingSound::Empty;
    return AudioController::PlayVoice(snd_name, volume_override, loop);
}

}
