/*
 * Forwards calls on a handle to the stream that plays its sound. Copies of a handle share one
 * Playback, and its End clears the stream pointer, so they all turn empty together. Methods go
 * through Access first and then use stream(), falling back to a default, to no action, or to a
 * call on the next frame when the sound is over. The recorded end frame lets finished() time its
 * wait.
 */
#include "audio/playing_sound.h"

#include "audio/audio_controller_base.h"
#include "engine/platform/device.h"
#include "framework/runtime/next_frame_call.h"

namespace Zelk::Audio {

Playback::Playback(AudioStream& stream) : stream(stream) {}

void Playback::End() {
    stream = nullptr;
    // Read by finished(), which lets a waiter go on only in a later frame than this one.
    endFrame = Time::frame();
}

// Has no Playback at all, so Access stays silent on it.
const PlayingSound PlayingSound::Empty;

AudioStream* PlayingSound::stream() const {
    return playback ? playback->stream.get() : nullptr;
}

AudioStream* PlayingSound::Access() const {
    // Logs only for a handle that once had a sound; a default one answers null quietly.
    if (playback && !playback->stream)
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    return stream();
}

Engine::AudioSource* PlayingSound::AccessSource() const {
    const AudioStream* stream = Access();
    return stream ? stream->source().get() : nullptr;
}

bool PlayingSound::IsSequence() const {
    return Access() && stream()->IsSequence();
}

bool PlayingSound::IsPaused() const {
    return Access() && stream()->isPaused();
}

float PlayingSound::Volume() const {
    return Access() ? stream()->volume() : 1;
}

float PlayingSound::Pitch() const {
    return Access() ? stream()->pitch() : 1;
}

bool PlayingSound::Mute() const {
    return Access() && stream()->isMuted();
}

int PlayingSound::Loops() const {
    // The default of 0 also makes Loop() false on an empty handle.
    return Access() ? stream()->loops() : 0;
}

bool PlayingSound::IgnoreListenerPause() const {
    const auto* source = AccessSource();
    return source && source->ignoreListenerPause;
}

Clip PlayingSound::Clip() const {
    const auto* source = AccessSource();
    return source ? source->clip() : nullptr;
}

std::shared_ptr<Engine::MixerGroup> PlayingSound::MixerGroup() const {
    const auto* source = AccessSource();
    return source ? source->mixerGroup : nullptr;
}

float PlayingSound::Time() const {
    const auto* source = AccessSource();
    return source ? source->time() : 0;
}

float PlayingSound::Length() const {
    return Access() ? stream()->GetLength() : AudioStream::nominalLength;
}

float PlayingSound::TimeLeft() const {
    return Access() ? stream()->GetTimeLeft() : AudioStream::nominalLength;
}

Ref<Engine::AudioSource> PlayingSound::TryGetSource() const {
    // A sound bound to the caller's own source gives null here, as does a finished one.
    return Access() && stream()->isPooled() ? stream()->source() : nullptr;
}

PlayingSound PlayingSound::Volume(float volume) const {
    if (Access()) stream()->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    const PlayingSound self = *this; // The callback may run at once, and destroy whoever holds this handle.
    if (Access()) stream()->SetSmoothVolume(duration, target, std::move(callback));
    return self;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (Access()) stream()->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
    if (Access()) stream()->SetMute(mute);
    return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (Access()) stream()->SetLoops(repetitions);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(std::shared_ptr<Engine::MixerGroup> group) const {
    if (Access()) stream()->SetOutputMixerGroup(std::move(group));
    return *this;
}

PlayingSound PlayingSound::Time(float seconds) const {
    if (auto* source = AccessSource()) source->SetTime(seconds);
    return *this;
}

PlayingSound PlayingSound::Pause(bool pause) const {
    if (Access()) stream()->Pause(pause);
    return *this;
}

PlayingSound PlayingSound::OnComplete(Action action) const {
    // Null actions are dropped here, so callers may pass on an optional callback unchecked.
    if (!action) return *this;
    if (Access()) {
        stream()->OnComplete.Add(std::move(action));
        // An endless sound does not end by itself, so in the editor a completion listener on it is
        // reported. It is added all the same, as the looping may be changed later.
        if (Engine::Device::isEditor() && Loops() < 0) stream()->LogClip(AudioStream::wrongOnCompleteSubscribe, true);
    } else {
        // The sound is already over, so the listener runs on the next frame instead of being lost.
        // This holds even if the sound was stopped and did not complete.
        NextFrameCall::Add(std::move(action));
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(Action action) const {
    if (!action) return *this;
    if (Access())
        stream()->OnStop.Add(std::move(action));
    else
        NextFrameCall::Add(std::move(action));
    return *this;
}

void PlayingSound::Stop() const {
    if (Access()) stream()->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
    if (Access()) stream()->Stop(fade_duration);
}

Engine::Wait PlayingSound::finished() const {
    // The handle is copied into the condition, which keeps its Playback alive and lets the wait
    // outlast a Dispose of the original.
    return Until([sound = *this, since = Engine::Time::frame()] {
        // The later of the two frames counts. A wait begun in frame 100 on a sound that ended in
        // frame 90 can finish in frame 101; if the sound ends in frame 120, it can finish in 121.
        // A handle without a Playback uses the starting frame alone.
        const std::int64_t endFrame = sound.playback ? std::max(sound.playback->endFrame, since) : since;
        // While the sound plays the first test fails, so the end frame of -1 does not matter yet.
        return !sound && Engine::Time::frame() > endFrame && AudioControllerBase::IsValidPlay();
    });
}

}
