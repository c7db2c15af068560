/*
 * Runs one sound at a time on an audio source, from the request to the stop. Play sets up the
 * source and then either starts one clip, with a monitor for its end if asked, or creates a
 * sequence that calls back PlayClip and WaitForEndAudio. A natural end goes through
 * CompleteStream, which calls Stop; an interruption goes to Stop directly. The sound's own volume,
 * pitch and mute are kept apart from the source's, so that they can be combined again when the
 * group's values change.
 */
#include "audio/streams/audio_stream.h"

#include "audio/audio_controller_base.h"
#include "audio/streams/audio_sequence_stream.h"
#include "audio/streams/volume_step.h"
#include "engine/platform/device.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/settings/zelk_settings.h"
#include "framework/utils/text.h"

namespace Zelk::Audio {

AudioStream::AudioStream(Ref<Engine::AudioSource> source, AudioStreamContainer& container)
    : src(source), container(container) {
    src->playOnEnable = false;
}

// Defined here because the sequence's type is incomplete in the header, and the unique_ptr needs
// it complete to delete it.
AudioStream::~AudioStream() = default;

bool AudioStream::IsAttachedTo(const Ref<Node>& node) const {
    return src && &src->node() == node.get();
}

// True when the source sits on the group's holder node. Without a source it is false, so Stop also
// removes a pooled stream whose source is gone.
bool AudioStream::isPooled() const {
    return IsAttachedTo(container.holder());
}

PlayingSound AudioStream::Play(const SoundRequest& request, bool firstOnly) {
    if (!src) {
        LogClip("Play is called on null AudioSource", true);
        return PlayingSound::Empty;
    }
    OnComplete.Clear();
    for (const Action& action : request.complete_action) OnComplete.Add(action);
    if (Engine::Device::isEditor() && request.repeats < 0 && OnComplete) LogClip(wrongOnCompleteSubscribe, true);
    OnStop.Clear();
    for (const Action& action : request.stop_action) OnStop.Add(action);

    // Must come before SetPitch, which picks the clock, and so the use of the time scale, by this
    // flag.
    src->ignoreListenerPause = request.ignore_pause;
    src->mixerGroup = request.mixer_group;
    src->loop = firstOnly && request.loop;
    SetPitch(request.pitch);
    SetMute(false);
    SetVolume(request.volume);
    // Set before any clip starts, because Stop and CompleteStream do nothing without a playback.
    playback = std::make_shared<Playback>(*this);
    paused = false;
    // The handles of this sound empty after the request's own stop listeners, and before any added to a handle.
    OnStop.Add(Action(this, [ending = playback] { ending->End(); }));

    if (firstOnly) {
        PlayClip(request.audio_clips.front(), request.start_time);
        if (!request.loop && request.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        src->SetTime(0);
        sequence_playing = std::make_unique<AudioSequenceStream>(*this, request);
        if (ZelkSettings::settings().audio_controller_debug)
            LogClip("Playing sequence " + Utils::ConvertToString(sequence_playing->clipNames()));
    }
    return sound();
}

void AudioStream::PlayClip(const Clip& clip, float start_time) {
    if (!src) return;
    src->SetClip(clip);
    // A start beyond the clip wraps round: 7 seconds into a 3-second clip starts at 1. The length
    // check avoids a remainder by zero, which is not a number.
    if (start_time > 0 && clip->length() > 0) src->SetTime(std::fmod(start_time, clip->length()));
    src->Play();
    AudioControllerBase::OnSoundStarted.RaiseGuarded(container.name(), clip->name());
}

void AudioStream::Pause(bool pause) {
    if (!src) return LogClip("Pause is called on null AudioSource", true);
    if (!isPlaying()) return LogClip("Pause is called on non-playing AudioStream", true);
    if (std::exchange(paused, pause) == pause) return;
    if (pause)
        src->Pause();
    else
        src->Resume();
}

void AudioStream::Stop(float fade_duration) {
    if (!isPlaying()) return;
    if (!src) return Stop();
    // A looping source has no end to fade before, so only the others are capped: a single clip
    // with 2 seconds left turns a 5-second fade into 2.
    if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());

    SetSmoothVolume(fade_duration, 0, Action(this, [this] { Stop(); }));
}

void AudioStream::Stop() {
    if (!isPlaying()) return;
    // Unbinding drops the group's shared pointer, which may be the last one, while this method
    // still has work to do.
    const auto keepAlive = shared_from_this();
    smooth_volume_change_action.Stop();
    sequence_playing.reset();
    if (!isPooled()) container.UnbindStream(*this);
    KillSoundStopMonitor();
    // Taken out before the listeners run, so that isPlaying is false for them and a sound they
    // start here keeps its own playback.
    const auto ending = std::exchange(playback, nullptr);
    paused = false;

    if (src) {
        LogClip("Stopped");
        src->SetClip(nullptr);
    } else {
        LogClip("Stop is called on null AudioSource");
    }
    OnComplete.Clear();
    OnStop.InvokeAndClear();
    if (ending->stream) ending->End();
}

void AudioStream::CompleteStream() {
    if (!isPlaying()) return;
    // Copied because Stop clears OnComplete and may leave this stream destroyed by the time it
    // returns.
    const Engine::Event<> listeners = OnComplete;
    LogClip("Completed");
    Stop();
    Utils::Try("Audio On Complete", [&] { listeners(); });
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor.isRunning()) sound_stop_monitor = CoroutineHandler::Start(MonitorEnd());
}

Routine AudioStream::MonitorEnd() {
    co_await WaitForEndAudio();
    CompleteStream();
}

Engine::Wait AudioStream::WaitForEndAudio() {
    return Until([self = Ref(*this), since = Time::frame()] {
        if (Time::frame() == since) return false;
        if (!self || !self->src) return true;
        // Applies the present time scale again at each check, as the scale can change while the
        // clip plays.
        if (self->followsTimeScale()) self->SetPitch(self->pitch_self);
        return !self->src->isPlaying();
    });
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
    if (src) src->volume = volume_self * volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    smooth_volume_change_action.Stop();
    if (duration <= 0) {
        SetVolume(target);
        return callback();
    }
    const Ref self(*this);
    const auto fade = CoroutineHandler::Start(FadeVolume(duration, std::clamp(target, 0.f, 1.f), std::move(callback)));
    // With nothing to fade the callback has run already, and may have ended this stream or begun another fade on it.
    if (self && fade.isRunning()) smooth_volume_change_action = fade;
}

Routine AudioStream::FadeVolume(float duration, float target, Action callback) {
    // The rate is per second: from 1 to 0 over 2 seconds it is 0.5, so a frame of 0.1 seconds
    // takes off 0.05. StepVolume lands exactly on the target, which is what lets the loop end.
    const float rate = std::abs(volume_self - target) / duration;
    while (volume_self != target) {
        SetVolume(StepVolume(volume_self, target, Time::delta(clock()) * rate));
        co_await NextFrame();
    }
    callback();
}

bool AudioStream::followsTimeScale() const {
    return container.HandleTimeScale() && clock() == Clock::Game;
}

void AudioStream::SetPitch(float pitch) {
    // Kept unscaled, so that repeated calls do not scale twice: 1.5 at a time scale of 0.5 gives
    // the source 0.75 each time.
    pitch_self = pitch;
    if (src) src->pitch = followsTimeScale() ? pitch * Time::scale() : pitch;
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    if (src) src->mute = mute || container.IsMuted();
}

int AudioStream::loops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return src && src->loop ? -1 : 0;
}

void AudioStream::SetLoops(int repetitions) {
    // A sequence repeats by its own count, so the source must not loop, or WaitForEndAudio would
    // not see a clip end.
    if (src) src->loop = !sequence_playing && repetitions < 0;
    if (sequence_playing) {
        sequence_playing->repeats = repetitions;
        return;
    }
    if (repetitions < 0) return KillSoundStopMonitor();
    // A count cannot be added once a single clip plays: its loop is off, and a monitor that runs goes on.
    if (repetitions > 1) {
        return LogClip("Set repetitions not supported for started single play. "
                       "Try set number of repetitions before Start playback.",
                       true);
    }
    StartSoundStopMonitor();
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<Engine::MixerGroup> group) {
    if (src) src->mixerGroup = std::move(group);
}

float AudioStream::GetTimeLeft() const {
    if (!isPlaying()) return nominalLength;
    if (sequence_playing) return sequence_playing->length();
    // At pitch 2, a 10-second clip at second 4 has 3 seconds left. The time scale is not counted
    // in.
    return src && src->clip() ? (src->clip()->length() - src->time()) / std::abs(pitch_self) : 0;
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length();
    return src && src->clip() ? src->clip()->length() / std::abs(pitch_self) : 0;
}

std::string AudioStream::GetClipName() const {
    return src && src->clip() ? src->clip()->name() : "";
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!isPlaying()) return false;
    if (searchInWholeSequence && sequence_playing) return sequence_playing->Contains(clip_name);
    return Engine::EqualsIgnoringCase(GetClipName(), clip_name);
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !ZelkSettings::settings().audio_controller_debug) return;
    Log::Write(error ? Engine::LogLevel::Error : Engine::LogLevel::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->node().name : "source is missing", GetClipName(), msg));
}

}
