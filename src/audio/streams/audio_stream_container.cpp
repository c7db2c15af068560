/*
 * Keeps the streams of one sound group and applies the group's volume, mute and solo rule to them.
 * A sound plays on an idle pooled stream from GetEmpty or on a caller's source through BindStream,
 * and a stream of the second kind unbinds itself when it stops. Volume changes run through
 * SpreadVolume to the streams and then to the event's listeners. Stops, and the questions whether
 * something is playing, also use Count, so that sounds played by other means can be included.
 */
#include "audio/streams/audio_stream_container.h"

#include "audio/audio_controller_base.h"
#include "audio/streams/volume_step.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/runtime/catched_exception.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"

namespace Zelk::Audio {

namespace {

using Engine::Preferences;

constexpr float fadeStepSeconds = 0.2f;
constexpr std::size_t reasonableStreamCount = 15;
constexpr float defaultVolume = 1;

/// A damaged preferences file could otherwise play the group many times too loud.
float StoredVolume(const std::string& key, const std::string& group) {
    const float stored = Preferences::GetFloat(key, defaultVolume);
    if (std::isfinite(stored) && stored >= 0 && stored <= 1) return stored;
    Engine::Log::Warning("Audio group {}: the stored volume {} is outside 0..1; it plays at {}", group, stored,
                         defaultVolume);
    return defaultVolume;
}

}

// The node and the stored settings take their names from stream_type_name, as the parameter has
// been moved from. That member must stay declared before src_parent, volume and mute in the class,
// since members are initialised in the order of declaration.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(group_settings),
      src_parent(Node::Create("[" + stream_type_name + "] AudioSources")),
      volume(StoredVolume(settings_volume_pref + stream_type_name, stream_type_name)),
      mute(Preferences::GetInt(settings_muted_pref + stream_type_name) == 1), solo_playing(group_settings.isSoloGroup) {
    src_parent->KeepAcrossScenes();
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    if (save_prefs) StoreVolume(volume);
    SpreadVolume(volume);
    this->volume = volume;
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
    if (duration <= 0) return SetVolume(volume, save_prefs);
    if (save_prefs) StoreVolume(volume);
    // Two fades at once would both move the same volume, so the earlier one ends first.
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(std::clamp(volume, 0.f, 1.f), duration));
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    // Steps are a fixed time apart: from 1 to 0.4 over 2 seconds each takes 0.06, ten in all. A
    // duration below the step time gives a step larger than the distance, and StepVolume then goes
    // straight to the target.
    const float step = std::abs(volume - target) * fadeStepSeconds / duration;
    while (volume != target) {
        volume = StepVolume(volume, target, step);
        SpreadVolume(volume);
        co_await RealSeconds(fadeStepSeconds);
    }
}

void AudioStreamContainer::StoreVolume(float volume) const {
    Preferences::SetFloat(settings_volume_pref + stream_type_name, volume);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SpreadVolume(float volume) const {
    const float multiplied = volume * group_settings.volume_multiplier;
    for (const auto& stream : elements) stream->OnGroupVolume(multiplied);
    Utils::Try("Audio group " + name(), [&] { OnGroupVolumeChanged(multiplied); });
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    // Set before the loop, because each stream's SetMute reads it back through IsMuted. Passing
    // the stream's own flag keeps a sound that was muted by itself silent after the group is
    // unmuted.
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(settings_muted_pref + stream_type_name, param);
        NextFrameCall::SavePrefs();
    }
    for (const auto& stream : elements) stream->SetMute(stream->isMuted());
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    handle_time_scale = handle;
    for (const auto& stream : elements)
        if (*stream) stream->source()->pitch = stream->pitch();
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int count = 0;
    for (const auto& stream : std::vector(elements)) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        ++count;
    }
    return Count(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const std::vector streams = elements;
    for (const auto& stream : streams) stream->Stop(fade_duration);
    Count(OnStopSound, "", int(streams.size()));
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    const auto playsIt = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
    // The handlers are asked only when no stream of the group matches, and they start from a count
    // of 0.
    return std::ranges::any_of(elements, playsIt) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(elements, &AudioStream::isPlaying) || Count(OnSoundPlayingRequest, "", 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    for (const auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, true)) return stream->sound();
    return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements)
        if (stream->isPlaying()) sounds.push_back(stream->sound());
    return sounds;
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    int stopped = 0;
    for (const auto& stream : std::vector(elements)) {
        // Stop clears OnComplete without raising it, so a sound that has such listeners is left to
        // play on beside the new one.
        if (stream->OnComplete) {
            AudioControllerBase::LogMessage(
                fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            name(), stream->GetClipName()),
                true);
        } else {
            stream->Stop(0);
            ++stopped;
        }
    }
    Count(OnStopSound, "", stopped);
}

// The stream counts as idle until Play is called on it, so a second call before that answers the
// same one. Streams on a caller's source are passed over even when idle.
AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements)
        if (stream->isPooled() && !stream->isPlaying()) return *stream;

    AudioControllerBase::LogMessage("Creating new stream on group " + name());
    // The check comes before the new stream is added: with the limit at 15, the first report comes
    // when 16 exist and a 17th is needed.
    if (Engine::Device::isEditor() && elements.size() > reasonableStreamCount) ReportTooManyStreams();
    return BindStream(src_parent->Add<Engine::AudioSource>());
}

AudioStream& AudioStreamContainer::BindStream(Ref<Engine::AudioSource> source) {
    return *elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&](const auto& each) { return each.get() == &stream; });
}

int AudioStreamContainer::Count(const CounterEvent& event, const std::string& snd_name, int count) const {
    // Handlers get this function's own copy of the count by reference, so what they add ends up in
    // the answer.
    Utils::Try("Audio group " + name(), [&] { event(snd_name, count); });
    return count;
}

void AudioStreamContainer::ReportTooManyStreams() const {
    std::string report = fmt::format("Too many [{}] sound streams are created for {} group.\n"
                                     "It is recommended to take measures to reduce their number.\n"
                                     "List active streams now:\n",
                                     elements.size(), name());
    // The numbers are places in the whole list, counted from 0, so they have gaps where a stream
    // is idle or on a caller's source.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->isPooled() && elements[i]->isPlaying())
            report += fmt::format("{}. {}\n", i, elements[i]->GetClipName());
    AudioControllerBase::LogMessage(report, true);
}

}
