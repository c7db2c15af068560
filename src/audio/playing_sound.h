#pragma once

#include "audio/sound_request.h"

namespace Zelk::Audio {

class AudioStream;

/// One sound's hold on a stream, shared by the handles of that sound.
struct Playback {
    explicit Playback(AudioStream& stream);
    void End();

    Ref<AudioStream> stream;
    std::int64_t endFrame = -1;
};

/// A handle of a sound, cheap to copy and safe to keep. Once the sound stops the handle is empty for good: its setters
/// do nothing, its getters answer their defaults, and listeners added to it are called on the next frame.
///
///     AudioController::PlayVoice("pim-1").OnComplete(this, &Host::StopTalking);
///     co_await AudioController::PlaySound("fireworks");
class PlayingSound {
public:
    /// What a request answers when it cannot play.
    static const PlayingSound Empty;

    PlayingSound() = default;
    PlayingSound(std::nullptr_t) {}
    explicit PlayingSound(std::shared_ptr<const Playback> playback) : playback(std::move(playback)) {}

    /// Whether it is not empty.
    explicit operator bool() const { return playback && playback->stream; }
    explicit operator float() const { return TimeLeft(); }
    /// All empty handles are equal.
    bool operator==(const PlayingSound& other) const { return stream() == other.stream(); }
    /// As `==`, but that an empty handle equals nothing.
    bool Equals(const PlayingSound& other) const { return other && *this == other; }
    std::size_t GetHashCode() const { return std::hash<AudioStream*>()(stream()); }

    bool IsPlaying() const { return bool(*this); }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    float Pitch() const;
    bool Mute() const;
    bool Loop() const { return Loops() == -1; }
    int Loops() const;
    bool IgnoreListenerPause() const;
    Audio::Clip Clip() const;
    std::shared_ptr<Engine::MixerGroup> MixerGroup() const;
    /// The place in the present clip, in seconds.
    float Time() const;
    float Length() const;
    float TimeLeft() const;
    /// Empty unless the sound plays on a source of its group's pool.
    Ref<Engine::AudioSource> TryGetSource() const;

    /// A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound FadeVolume(float target, float duration, Action callback = nullptr) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound Mute(bool mute) const;
    PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    PlayingSound Loops(int repetitions) const;
    PlayingSound MixerGroup(std::shared_ptr<Engine::MixerGroup> group) const;
    PlayingSound Time(float seconds) const;
    PlayingSound Pause(bool pause) const;

    /// Called when the sound ends by itself; never when it is stopped.
    PlayingSound OnComplete(Action action) const;
    PlayingSound OnComplete(const auto& owner, auto function) const { return OnComplete(Action(owner, function)); }
    /// Called however it ends.
    PlayingSound OnStop(Action action) const;
    PlayingSound OnStop(const auto& owner, auto function) const { return OnStop(Action(owner, function)); }

    void Stop() const;
    void Stop(float fade_duration) const;
    /// Empties this handle and lets the sound play on.
    void Dispose() { playback.reset(); }

    /// Ends the frame after the sound stops, but not while a transition refuses new sounds.
    Engine::Wait finished() const;
    operator Engine::Wait() const { return finished(); }
    PlayingSound Wait() const { return *this; }

private:
    AudioStream* stream() const;
    /// The stream, with a debug line if the sound is over.
    AudioStream* Access() const;
    Engine::AudioSource* AccessSource() const;

    std::shared_ptr<const Playback> playback;
};

}
