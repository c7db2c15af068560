/*
 * Plays animations on numbered tracks, each with a current entry and a queue of entries to follow.
 * Setting or adding an entry changes its track, `Advance` moves the playheads and hands over to
 * queued entries, and `Apply` lays the current entries onto a pose. What happens on the way goes
 * into `notices`, which `TellNotices` passes to the listeners once the track is in its new state.
 */
#include "engine/skeleton/animation_state.h"

namespace Engine {

std::shared_ptr<const Animation> AnimationState::Find(std::string_view name) const {
    // The pointer shares ownership of the whole skeleton data, so an entry can outlive a `Reset`
    // to another skeleton.
    if (const Animation* animation = data ? data->FindAnimation(name) : nullptr) return {data, animation};
    Log::Error(data ? data->Lacks("animation", name) : fmt::format("there is no skeleton to play \"{}\"", name));
    return nullptr;
}

AnimationState::Entry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const auto entry = std::make_shared<TrackEntry>(Find(name), track, loop);
    // For an unknown name the caller still gets an entry, never null, but it is on no track, and
    // what was playing goes on.
    return entry->animation ? Set(entry) : entry;
}

AnimationState::Entry AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto entry = std::make_shared<TrackEntry>(Find(name), track, loop);
    return entry->animation ? Add(entry, delay) : entry;
}

AnimationState::Entry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    const auto entry = std::make_shared<TrackEntry>(nullptr, track, false);
    entry->mixDuration = mixDuration;
    return Set(entry);
}

AnimationState::Entry AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    const auto entry = std::make_shared<TrackEntry>(nullptr, track, false);
    entry->mixDuration = mixDuration;
    return Add(entry, delay);
}

AnimationState::Entry AnimationState::Set(Entry entry) {
    Track& track = tracks[entry->track()];
    DropQueue(track);
    // Holds until the next `Advance` clears `cuts`, even one of 0 seconds.
    if (cuts) entry->mixDuration = 0;
    MakeCurrent(track, entry);
    TellNotices();
    return entry;
}

AnimationState::Entry AnimationState::Add(Entry entry, float delay) {
    Track& track = tracks[entry->track()];
    if (!track.current && delay <= 0) return Set(entry);
    // On an idle track an empty entry stands in, so that there is a playhead to count the delay.
    if (!track.current) track.current = std::make_shared<TrackEntry>(nullptr, entry->track(), false);

    const TrackEntry& before = track.queue.empty() ? *track.current : *track.queue.back();
    const double end = before.animation ? before.playhead.endOfPass() : before.mixDuration;
    // A positive delay counts from the start of the entry before, any other from its end. If that
    // one ends at 2, a delay of 0.5 takes over at 0.5, 0 at 2 and -0.2 at 1.8.
    entry->takesOverAt = delay > 0 ? delay : end + delay;
    track.queue.push_back(entry);
    return entry;
}

void AnimationState::MakeCurrent(Track& track, const Entry& entry) {
    if (const Entry old = std::exchange(track.current, entry)) {
        // An entry that never began has not touched the pose, so the fade starts from the one
        // behind it. If B and then C are set within one frame over a playing A, C fades from A.
        entry->fadingOut = old->hasBegun ? old : old->fadingOut;
        Dismiss(old);
    }
    if (entry->animation) notices.push_back({Notice::Kind::Set, entry});
}

void AnimationState::Dismiss(const Entry& entry) {
    // `Tell` drops the notices still waiting for a replaced entry, except that it was set.
    entry->isReplaced = true;
    entry->Silence();
}

void AnimationState::DropQueue(Track& track) {
    for (const Entry& entry : std::exchange(track.queue, {})) Dismiss(entry);
}

void AnimationState::ClearTrack(int track) {
    const auto found = tracks.find(track);
    if (found == tracks.end()) return;
    DropQueue(found->second);
    if (const Entry old = std::exchange(found->second.current, nullptr)) Dismiss(old);
}

void AnimationState::ClearTracks() {
    // `ClearTrack` empties a track but leaves it in `tracks`, so clearing inside this loop is
    // possible.
    for (const auto& each : tracks) ClearTrack(each.first);
}

AnimationState::Entry AnimationState::current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current;
}

void AnimationState::Reset(Asset<SkeletonData> skeleton) {
    ClearTracks();
    data = std::move(skeleton);
    CutToNext();
}

void AnimationState::Advance(float seconds) {
    cuts = false;
    seconds *= timeScale;
    if (seconds <= 0) return;
    for (auto& each : tracks) AdvanceTrack(each.second, seconds);
}

void AnimationState::AdvanceTrack(Track& track, float seconds) {
    while (const Entry entry = track.current) {
        // The frame is split where the next entry takes over, so that a chain of animations keeps exact time.
        float step = seconds;
        if (!track.queue.empty() && entry->timeScale > 0) {
            // With 0.1 seconds to play, 1.96 elapsed and a takeover at 2, this entry gets 0.04 and
            // the next one 0.06. At a time scale of 2 it needs only 0.02. A moment already past
            // gives a step of 0.
            const double left = (track.queue.front()->takesOverAt - entry->playhead.elapsed()) / entry->timeScale;
            step = std::clamp(static_cast<float>(left), 0.f, seconds);
        }
        seconds -= step;
        Play(entry, step);
        // A listener called from `Play` may have replaced or cleared the entry. The rest of the
        // frame is then dropped, and a new entry begins at the next `Advance`.
        if (track.current != entry) return;

        if (track.queue.empty()) {
            // An empty entry goes once its fade is over. A finished animation stays current until
            // something replaces it.
            if (!entry->animation && !entry->isFading()) ClearTrack(entry->track());
            return;
        }
        const Entry next = track.queue.front();
        if (!entry->playhead.HasReached(next->takesOverAt)) return;
        track.queue.pop_front();
        MakeCurrent(track, next);
        TellNotices();
        if (seconds <= 0) return;
    }
}

void AnimationState::Play(const Entry& entry, float seconds) {
    const bool begins = !std::exchange(entry->hasBegun, true);
    entry->Fade(seconds);
    if (!entry->animation) {
        entry->playhead.Advance(seconds);
        return;
    }

    if (begins) notices.push_back({Notice::Kind::Begun, entry});
    // A null among the cues marks a completed pass, so events and completions are told in the
    // order in which they were passed.
    for (const Cue* event : entry->playhead.Advance(seconds * entry->timeScale, entry->animation->events))
        notices.push_back({event ? Notice::Kind::Event : Notice::Kind::Complete, entry, event});
    TellNotices();
}

void AnimationState::TellNotices() {
    // A listener that sets an animation comes back here. The inner call returns at once and the
    // outer loop tells the new notice in its turn, so listeners are never nested.
    if (std::exchange(telling, true)) return;
    while (!notices.empty()) {
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        Tell(notice);
    }
    telling = false;
}

void AnimationState::Tell(const Notice& notice) const {
    TrackEntry& entry = *notice.entry;
    if (entry.isReplaced && notice.kind != Notice::Kind::Set) return;
    switch (notice.kind) {
    case Notice::Kind::Set: OnStart.RaiseGuarded(entry); break;
    // The entry's own `OnStart` waits until it first plays, which leaves the caller of
    // `SetAnimation` time to add a listener to the entry it got back.
    case Notice::Kind::Begun: entry.OnStart.RaiseGuarded(entry); break;
    case Notice::Kind::Event:
        entry.OnEvent.RaiseGuarded(entry, notice.event->name);
        OnEvent.RaiseGuarded(entry, notice.event->name);
        break;
    case Notice::Kind::Complete:
        entry.OnComplete.RaiseGuarded(entry);
        OnComplete.RaiseGuarded(entry);
        break;
    }
}

void AnimationState::Apply(Pose& pose, int first, int last) const {
    // Both ends of the range count: 0 and 1 apply tracks 0 and 1.
    for (const auto& [index, track] : tracks)
        if (track.current && index >= first && index <= last) track.current->Apply(data->rest, pose);
}

}
