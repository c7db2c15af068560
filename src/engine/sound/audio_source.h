#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"

namespace Engine {

class Voice;

/// A volume shared by the sources that are routed through it.
struct MixerGroup {
    std::string name;
    float volume = 1;
};

/// Plays a clip. Its place in the clip moves with the real clock and never waits for a device, so a sound takes the
/// same number of frames whether it is heard, muted, or played on a machine with no sound at all.
class AudioSource final : public Component {
public:
    /// Tells of every sound as it starts.
    static inline Event<const AudioSource&> OnStarted;

    /// May be above 1.
    float volume = 1;
    /// The speed of playing: at 0 the sound holds its place. Its sign is ignored.
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = true;
    bool ignoreListenerPause = false;
    std::shared_ptr<MixerGroup> mixerGroup;

    const Asset<SoundClip>& clip() const { return clip_; }
    /// Stops what is playing.
    void SetClip(Asset<SoundClip> clip);

    /// Starts at the time that was set; a sound that is playing starts over. Nothing without a clip.
    void Play();
    /// Rewinds too, as the natural end and being disabled do.
    void Stop();
    void Pause() { paused = playing; }
    void Resume() { paused = false; }

    /// From Play until the end or Stop, through any pause.
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }
    /// For a routine: `co_await source->finished()`. A source that is stopped or destroyed has finished too.
    Wait finished();

    /// The place in the clip, in seconds.
    float time() const { return clip_ ? float(position / clip_->frequency()) : 0; }
    void SetTime(float seconds);
    std::int64_t samplePosition() const { return std::int64_t(position); }
    void SetSamplePosition(std::int64_t sample);

    void Describe(Fields& field) override;

    /// For the frame loop, first thing in a frame: moves every playing source on.
    static void AdvanceAll();
    /// For the frame loop, last thing in a frame: makes heard what the frame has done to the sources.
    static void SoundAll();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    double speed() const;
    void Advance();
    void SteerVoice();
    void DropVoice();

    Asset<SoundClip> clip_;
    /// In samples.
    double position = 0;
    bool playing = false;
    bool paused = false;
    bool hasAskedForVoice = false;
    std::weak_ptr<Voice> voice;
};

}
