#pragma once

#include "audio/playing_sound.h"
#include "audio/stream_group.h"

#include <source_location>

namespace Zelk::Audio {

/// A request to play a sound: shaped by its setters, started once, and from then on a stand-in for its handle.
///
///     AudioController::Play({"swoosh up", "||0.5", "appear"}).Pitch(1.2f).OnComplete(this, &Star::Land).Start();
class AudioHandler {
public:
    using Place = std::source_location;

    /// Without clips it plays nothing, and its listeners are called on the frame after its start.
    explicit AudioHandler(std::vector<Clip> clips = {}, Place created = Place::current());

    /// Whether its sound is playing.
    bool isSoundStarted() const { return playingSound.IsPlaying(); }

    // These steer the sound once it has started.

    /// A negative volume means 1.
    AudioHandler& Volume(float volume);
    AudioHandler& Pitch(float pitch);
    AudioHandler& Loop(bool loop) { return Loops(loop ? -1 : 0); }
    /// Negative for no end.
    AudioHandler& Loops(int repetitions);
    AudioHandler& MixerGroup(std::shared_ptr<Engine::MixerGroup> group);
    AudioHandler& OnComplete(Action action);
    AudioHandler& OnComplete(const auto& owner, auto function) { return OnComplete(Action(owner, function)); }
    AudioHandler& OnStop(Action action);
    AudioHandler& OnStop(const auto& owner, auto function) { return OnStop(Action(owner, function)); }

    float Volume() const { return isSoundStarted() ? playingSound.Volume() : request.volume; }
    float Pitch() const { return isSoundStarted() ? playingSound.Pitch() : request.pitch; }
    bool Loop() const { return isSoundStarted() ? playingSound.Loop() : request.loop; }

    // These are refused once it has started.

    AudioHandler& Group(int index);
    AudioHandler& Group(StreamGroup group = StreamGroup::FX) { return Group(int(group)); }
    AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
    AudioHandler& LikeMusic() { return Group(StreamGroup::MUSIC); }
    /// Plays on while the game is paused, with its fades and pauses on real time.
    AudioHandler& IgnorePause(bool ignore_pause);
    /// The pause before each clip, and perhaps one after the last.
    AudioHandler& Intervals(std::vector<float> pauses);
    /// Lengthens the pauses that it has, place by place; if it has none, it takes these.
    AudioHandler& AddIntervals(const std::vector<float>& pauses);
    /// If not, a sound of the same name that is playing in the group is taken over instead.
    AudioHandler& AllowDuplicate(bool allow);
    AudioHandler& StartTime(float seconds);

    /// Has no effect: a source is given to `Start`.
    AudioHandler& Source(const Ref<Engine::AudioSource>&) { return *this; }
    /// A single clip then keeps its stream, and does not complete, until it is stopped.
    AudioHandler& DisableManagedStopCall();
    /// The editor then does not complain if this request is never started.
    AudioHandler& DisableWarning();

    AudioHandler& SetVolume(float volume = 1) { return Volume(volume); }
    AudioHandler& SetLoop(bool loop = false) { return Loop(loop); }
    AudioHandler& SetPitch(float pitch = 1) { return Pitch(pitch); }
    AudioHandler& SetGroup(StreamGroup group = StreamGroup::FX) { return Group(group); }
    AudioHandler& SetIgnorePause(bool ignore_pause = false) { return IgnorePause(ignore_pause); }
    AudioHandler& SetIntervals(std::vector<float> pauses) { return Intervals(std::move(pauses)); }
    AudioHandler& SetMixerGroup(std::shared_ptr<Engine::MixerGroup> group) { return MixerGroup(std::move(group)); }

    /// Plays on the caller's source, or without one on a source of the group.
    PlayingSound Start(const Ref<Engine::AudioSource>& source = nullptr);
    PlayingSound Play(const Ref<Engine::AudioSource>& source = nullptr) { return Start(source); }
    /// Starts it unless it is playing.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// Starts it as a voice, unless voices are muted, and tells the speaker when to move its mouth.
    PlayingSound StartPhrase(Engine::Delegate<bool> animation_action = nullptr);
    /// Starts it unless it is playing, and answers the seconds it will take.
    explicit operator float();

private:
    struct UnstartedWarning;

    /// Logs the refusal.
    bool CanChange(std::string_view label) const;
    PlayingSound InternalStart(const Ref<Engine::AudioSource>& source);
    PlayingSound TakeOver(const PlayingSound& running) const;

    SoundRequest request;
    PlayingSound playingSound;
    /// Shared, so that only the last copy of a request complains.
    std::shared_ptr<UnstartedWarning> start_call_stack;
};

}
