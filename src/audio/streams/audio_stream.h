#pragma once

#include "audio/playing_sound.h"
#include "framework/runtime/safe_event.h"

namespace Zelk::Audio {

class AudioSequenceStream;
class AudioStreamContainer;
struct SoundRequest;

/// One audio source of a group, with the state of the sound that it plays. The group owns it: a pooled stream is
/// used again once it stops, and one on a caller's source ends with its sound.
class AudioStream final : public Engine::Object, public std::enable_shared_from_this<AudioStream> {
public:
    static constexpr char wrongOnCompleteSubscribe[] =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
        "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";
    /// What is answered for a sound that has no length, so that whoever waits for it still waits a moment.
    static constexpr float nominalLength = 0.1f;

    /// Raised only when the sound ends by itself, after `OnStop`.
    Engine::Event<> OnComplete;
    /// Raised however the sound ends. The stream is free by then, and a listener may start another sound on it. The
    /// request's own listeners come first; the sound's handles are empty for those added later.
    SafeEvent<> OnStop;

    AudioStream(Ref<Engine::AudioSource> source, AudioStreamContainer& container);
    ~AudioStream() override;

    /// Whether its source still exists.
    explicit operator bool() const { return bool(src); }
    const Ref<Engine::AudioSource>& source() const { return src; }
    bool IsAttachedTo(const Ref<Node>& node) const;
    bool isPooled() const;

    /// From the start of a sound to its stop, through pauses and the gaps of a sequence.
    bool isPlaying() const { return bool(playback); }
    bool isPaused() const { return paused; }
    bool IsSequence() const { return bool(sequence_playing); }
    /// A handle of the sound that is playing.
    PlayingSound sound() const { return PlayingSound(playback); }

    PlayingSound Play(const SoundRequest& request, bool firstOnly);
    void Pause(bool pause);
    /// Fades out, over no more than what is left of the sound, and stops. A clip that runs out first still completes.
    void Stop(float fade_duration);
    void Stop();
    /// The natural end.
    void CompleteStream();
    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }

    // The sound's own values; the source has them combined with the group's.

    float volume() const { return volume_self; }
    float pitch() const { return pitch_self; }
    bool isMuted() const { return mute_self; }
    int loops() const;
    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    /// Negative for no end. Only a sequence can be given a count once it has started.
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<Engine::MixerGroup> group);
    /// `volume` is the group's, with its multiplier.
    void OnGroupVolume(float volume);

    /// A sequence answers its whole length, however far it has come.
    float GetTimeLeft() const;
    float GetLength() const;
    std::string GetClipName() const;
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;

    /// For the sequence: what its pauses run on, and the start of each of its clips.
    Clock clock() const { return src && src->ignoreListenerPause ? Clock::Real : Clock::Game; }
    void PlayClip(const Clip& clip, float start_time = 0);
    /// Ends when the source has played its clip out or is gone, a frame from now at the earliest.
    Engine::Wait WaitForEndAudio();

    void LogClip(std::string_view msg, bool error = false) const;

private:
    bool followsTimeScale() const;
    Routine MonitorEnd();
    Routine FadeVolume(float duration, float target, Action callback);

    Ref<Engine::AudioSource> src;
    AudioStreamContainer& container;
    std::shared_ptr<Playback> playback;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    std::unique_ptr<AudioSequenceStream> sequence_playing;
    Engine::RoutineHandle sound_stop_monitor;
    Engine::RoutineHandle smooth_volume_change_action;
};

}
