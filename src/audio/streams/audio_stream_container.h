#pragma once

#include "audio/streams/audio_stream.h"
#include "framework/settings/audio_group_settings.h"

namespace Zelk::Audio {

/// A sound group: a pool of streams that outlives the scenes, with one stored volume and mute for them all.
class AudioStreamContainer final : public Engine::Object {
public:
    static constexpr char settings_volume_pref[] = "zelkgroupvolume";
    static constexpr char settings_muted_pref[] = "zelkgroupmuted";

    /// Takes a sound's name, empty for all sounds, and a count to which the handler adds its own matching sounds.
    using CounterEvent = Engine::Event<const std::string&, int&>;

    /// Let whoever plays the group's sounds by other means join in its questions and its stops.
    CounterEvent OnSoundPlayingRequest;
    CounterEvent OnStopSound;
    /// Tells the new volume times the group's multiplier.
    Engine::Event<float> OnGroupVolumeChanged;
    SafeEvent<bool> OnGroupMuted;

    AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);

    const std::string& name() const { return stream_type_name; }
    /// The node that carries the pooled sources.
    const Ref<Node>& holder() const { return src_parent; }
    /// Such a group plays on through a change of scene.
    bool IsMusicLike() const { return group_settings.isMusicLike; }

    float Volume() const { return volume; }
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void SetVolume(float volume, bool save_prefs = false);
    /// Fades in steps, on real time.
    void SetVolume(float volume, float duration, bool save_prefs = false);

    bool IsMuted() const { return mute; }
    void Mute(bool param, bool save_prefs = false);

    /// In a solo group a new sound stops the others.
    bool Solo() const { return solo_playing; }
    void SetSolo(bool solo) { solo_playing = solo; }

    /// Whether pitch follows the time scale.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);

    /// Answers how many sounds that was. A sequence goes by the name of any of its clips.
    int StopSound(const std::string& snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    void Release() { StopSounds(0); }

    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false) const;
    bool IsSoundPlayingAny() const;
    /// An empty handle when nothing plays that clip.
    PlayingSound GetPlaying(const std::string& snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    // For play requests and streams.

    void OnPrepareNewSound();
    /// A free stream of the pool, which grows if it has none.
    AudioStream& GetEmpty();
    /// Adds a stream that plays on the source.
    AudioStream& BindStream(Ref<Engine::AudioSource> source);
    void UnbindStream(const AudioStream& stream);

private:
    void StoreVolume(float volume) const;
    void SpreadVolume(float volume) const;
    Routine FadeVolume(float target, float duration);
    /// Raises the event, and answers the count that its handlers leave.
    int Count(const CounterEvent& event, const std::string& snd_name, int count) const;
    void ReportTooManyStreams() const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Ref<Node> src_parent;
    /// Whatever stops streams goes over a copy: a stop may remove its stream, and its listeners may add more.
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool handle_time_scale = false;
    bool mute;
    bool solo_playing;
    Engine::RoutineHandle fadeVolumeAction;
};

}
