/*
 * Collects playback options in a request and turns it into a running sound. While nothing plays,
 * the setters write to the request; while a sound plays, setters such as Volume are forwarded to
 * its handle, and setters such as Intervals are refused through CanChange. Start goes through
 * InternalStart, which answers an empty handle, joins a running duplicate through TakeOver, or
 * plays on a stream of the request's group. The returned handle is kept, and once its sound ends
 * the setters write to the request again.
 */
#include "audio/audio_handler.h"

#include "audio/audio_controller_base.h"
#include "engine/platform/device.h"
#include "framework/runtime/delayed_call_handler.h"

namespace Zelk::Audio {

namespace {

// Passed to DelayedCallHandler as the wait before stop listeners run when a start is refused.
constexpr float refusedStopDelay = 1;

}

struct AudioHandler::UnstartedWarning {
    explicit UnstartedWarning(Place created) : created(created) {}

    ~UnstartedWarning() {
        if (!isDue) return;
        AudioControllerBase::LogMessage(fmt::format("Sound won't be played because you did not call Start()\n{}:{}",
                                                    created.file_name(), created.line()),
                                        true);
    }

    Place created;
    bool isDue = true;
};

AudioHandler::AudioHandler(std::vector<Clip> clips, Place created) {
    request.audio_clips = std::move(clips);
    // Outside the editor the pointer stays null, so nothing is reported there.
    if (Engine::Device::isEditor()) start_call_stack = std::make_shared<UnstartedWarning>(created);
}

AudioHandler& AudioHandler::Volume(float volume) {
    if (isSoundStarted())
        playingSound.Volume(volume);
    else
        request.volume = volume < 0 ? 1 : volume;
    return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
    if (isSoundStarted())
        playingSound.Pitch(pitch);
    else
        request.pitch = pitch;
    return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
    if (isSoundStarted()) {
        playingSound.Loops(repetitions);
    } else {
        // Loops(3) stores loop false and repeats 3, which makes even one clip play as a sequence;
        // Loops(-1) stores loop true and repeats -1, which still counts as a single clip.
        request.loop = repetitions < 0;
        request.repeats = repetitions;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<Engine::MixerGroup> group) {
    if (isSoundStarted())
        playingSound.MixerGroup(std::move(group));
    else
        request.mixer_group = std::move(group);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    if (isSoundStarted())
        playingSound.OnComplete(std::move(action));
    else
        request.complete_action.push_back(std::move(action));
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action) {
    if (isSoundStarted())
        playingSound.OnStop(std::move(action));
    else
        request.stop_action.push_back(std::move(action));
    return *this;
}

bool AudioHandler::CanChange(std::string_view label) const {
    if (!isSoundStarted()) return true;
    AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", label), true);
    return false;
}

AudioHandler& AudioHandler::Group(int index) {
    if (CanChange("Group")) request.stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore_pause) {
    if (CanChange("Ignore Pause")) request.ignore_pause = ignore_pause;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> pauses) {
    if (CanChange("Intervals")) request.intervals = std::move(pauses);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& pauses) {
    // An empty list returns before CanChange is asked, so it logs no refusal.
    if (pauses.empty() || !CanChange("Intervals")) return *this;
    if (request.intervals.empty()) return Intervals(pauses);
    // Only places that both lists have are summed: {0.5, 1} plus {0.25} gives {0.75, 1}, while
    // {0.5} plus {0.25, 2} gives {0.75} and the 2 is dropped.
    for (std::size_t i = 0; i < std::min(pauses.size(), request.intervals.size()); ++i)
        request.intervals[i] += pauses[i];
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (CanChange("AllowDuplicate")) request.duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (CanChange("StartTime")) request.start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    request.managed_call_stop = false;
    return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
    // Null outside the editor. Copies of the request share the flag, so this silences them too.
    if (start_call_stack) start_call_stack->isDue = false;
    return *this;
}

PlayingSound AudioHandler::Start(const Ref<Engine::AudioSource>& source) {
    // Comes first, so that a start which ends in an empty handle does not warn as well.
    DisableWarning();
    return playingSound = InternalStart(source);
}

PlayingSound AudioHandler::StartPhrase(Engine::Delegate<bool> animation_action) {
    // Once the sound plays, Group would only log a refusal, so the group is set beforehand.
    if (!isSoundStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).IsMuted()) {
        // Start is not reached on this path, so the warning has to be cleared here.
        DisableWarning();
        return PlayingSound::Empty;
    }
    if (animation_action) {
        animation_action(true);
        // Added before Playing, so it travels with a request that has yet to start; without clips,
        // InternalStart still gets it called on the next frame.
        OnComplete(Engine::unowned, [animation_action] { animation_action(false); });
    }
    return Playing();
}

AudioHandler::operator float() {
    return isSoundStarted() ? playingSound.TimeLeft() : Start().Length();
}

PlayingSound AudioHandler::InternalStart(const Ref<Engine::AudioSource>& source) {
    if (request.audio_clips.empty()) {
        for (const Action& action : request.complete_action) PlayingSound::Empty.OnComplete(action);
        for (const Action& action : request.stop_action) PlayingSound::Empty.OnStop(action);
        return PlayingSound::Empty;
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // On this path only the stop listeners are called, and late. Null actions are skipped here
        // because they do not pass through PlayingSound, which does its own check.
        for (const Action& action : request.stop_action)
            if (action) DelayedCallHandler::Invoke(action, refusedStopDelay);
        return PlayingSound::Empty;
    }

    AudioStreamContainer& group = AudioControllerBase::GetGroup(request.stream_group_id);
    // The match is by the first clip's name, which exists because an empty list has returned
    // above. A takeover happens before OnPrepareNewSound and does not use the given source.
    if (!request.duplicates_allowed)
        if (const PlayingSound running = group.GetPlaying(request.audio_clips.front()->name()))
            return TakeOver(running);

    group.OnPrepareNewSound();
    AudioStream& stream = source ? group.BindStream(source) : group.GetEmpty();
    const PlayingSound sound = stream.Play(request, request.isSingleClip());
    // These belong to the sound just started; left in place, they would be carried into another
    // start of this handler.
    request.complete_action.clear();
    return sound;
}

PlayingSound AudioHandler::TakeOver(const PlayingSound& running) const {
    for (const Action& action : request.complete_action) running.OnComplete(action);
    for (const Action& action : request.stop_action) running.OnStop(action);
    running.Volume(request.volume).Pitch(request.pitch).MixerGroup(request.mixer_group);
    // A sequence takes the count, a single clip only whether it is endless: a request with
    // Loops(3) has loop false, so it reaches a running single clip as Loops(0).
    return running.IsSequence() ? running.Loops(request.repeats) : running.Loop(request.loop);
}

}
