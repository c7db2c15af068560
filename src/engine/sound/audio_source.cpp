/*
 * Keeps the place of playing sounds by counting frames, and makes the voices of the output follow.
 * `Play` puts a source in `sounding`; at the start of a frame `AdvanceAll` moves the places on,
 * and at its end `SoundAll` opens voices where needed and passes on gain, speed and looping. The
 * place never depends on a voice, so a source without one still runs to its end.
 */
#include "engine/sound/audio_source.h"

#include "engine/scene/fields.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/sound_output.h"
#include "engine/sound/voice.h"

namespace Engine {

namespace {

/// Every source that is playing, and those that have stopped since the frame began.
std::vector<Ref<AudioSource>> sounding;

void DropSilent() {
    std::erase_if(sounding, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
}

}

void AudioSource::SetClip(Asset<SoundClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("The sound \"{}\" was not played: its source on {} is disabled", clip_->name(), node().name);
        return;
    }
    // Stopping rewinds, so a playing sound starts over, while one that is not playing keeps the
    // place set beforehand.
    if (playing) Stop();
    playing = true;
    // A source stopped and played again within a frame is still listed; a second entry would move
    // it on twice a frame.
    if (const Ref<AudioSource> self(*this); std::ranges::find(sounding, self) == sounding.end())
        sounding.push_back(self);
    OnStarted.RaiseGuarded(*this);
}

void AudioSource::Stop() {
    DropVoice();
    playing = paused = false;
    position = 0;
}

Wait AudioSource::finished() {
    return Until([self = Ref<AudioSource>(*this)] { return !self || !self->isPlaying(); });
}

void AudioSource::SetTime(float seconds) {
    if (clip_) SetSamplePosition(std::llround(double(seconds) * clip_->frequency()));
}

void AudioSource::SetSamplePosition(std::int64_t sample) {
    if (!clip_) return;
    // The old voice is at the old place. Without it, `SteerVoice` starts another from the new one.
    DropVoice();
    position = double(std::clamp<std::int64_t>(sample, 0, clip_->samples()));
}

void AudioSource::Describe(Fields& field) {
    field("clip", clip_);
    field("volume", volume);
    field("pitch", pitch);
    field("mute", mute);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("ignoreListenerPause", ignoreListenerPause);
    field.Method("Play", this, &AudioSource::Play);
    field.Method("Stop", this, &AudioSource::Stop);
}

void AudioSource::AdvanceAll() {
    DropSilent();
    // Over a copy: reading a clip may log, and whoever hears the log may play a sound.
    for (const Ref<AudioSource>& source : std::vector(sounding))
        if (source) source->Advance();
}

void AudioSource::SoundAll() {
    if (!SoundOutput::isOpen()) return;
    DropSilent();
    for (const Ref<AudioSource>& source : std::vector(sounding))
        if (source) source->SteerVoice();
    SoundOutput::Update();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

double AudioSource::speed() const {
    const bool held = paused || (AudioListener::isPaused() && !ignoreListenerPause);
    return held ? 0 : std::abs(pitch);
}

void AudioSource::Advance() {
    // `playing` implies a clip: `Play` refuses without one and `SetClip` stops first.
    if (!playing || speed() == 0) return;
    const auto end = double(clip_->samples());
    // At 48000 samples a second, pitch 1 and, say, 60 ticks a second, this adds 800.
    position += speed() * clip_->frequency() / Time::ticksPerSecond;
    if (position < end) return;

    // The overshoot is kept, so that loops stay in time: place 1010 in a clip of 1000 becomes 10.
    // An empty clip ends even when looping, as there is no remainder by 0.
    if (loop && end > 0) {
        position = std::fmod(position, end);
        return;
    }
    // The voice is taken out before `Stop`, which would otherwise cut it off through `DropVoice`
    // instead of letting it finish.
    if (const auto heard = std::exchange(voice, {}).lock()) heard->Finish();
    Stop();
}

void AudioSource::SteerVoice() {
    if (!playing || clip_->samples() == 0) return;
    // Marked before the attempt, so a clip that fails to open warns once and not in each frame,
    // until `DropVoice` clears the mark.
    if (!std::exchange(hasAskedForVoice, true)) {
        try {
            voice = SoundOutput::StartVoice(clip_->Open(), samplePosition());
        } catch (const std::runtime_error& error) {
            Log::Warning("The sound \"{}\" will not be heard: {}", clip_->name(), error.what());
        }
    }
    const float gain = mute ? 0 : volume * AudioListener::volume() * (mixerGroup ? mixerGroup->volume : 1);
    if (const auto heard = voice.lock()) heard->Set({.gain = gain, .speed = float(speed()), .loop = loop});
}

void AudioSource::DropVoice() {
    if (const auto heard = std::exchange(voice, {}).lock()) heard->Stop();
    hasAskedForVoice = false;
}

}
