#pragma once

#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

#include <deque>

namespace Engine {

/// What one skeleton is playing, on numbered tracks. A higher track overrides only what it keys.
///
/// An entry's handlers are called before the state's. Any handler may set animations: what that gives rise to is
/// told once all have heard the present news. An unknown animation is logged as an error and changes nothing.
class AnimationState final : public Object {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    ~AnimationState() override { ClearTracks(); }

    /// For an animation that is set, raised before `SetAnimation` returns.
    Event<TrackEntry&> OnStart;
    Event<TrackEntry&, const std::string&> OnEvent;
    Event<TrackEntry&> OnComplete;

    float timeScale = 1;

    /// Plays it now, in place of the track's animation and queue.
    Entry SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it. A delay above 0 counts from the start of the entry before it; any other from that entry's end,
    /// which for a loop is the end of the pass under way.
    Entry AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// These fade the track out.
    Entry SetEmptyAnimation(int track, float mixDuration);
    Entry AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    /// These drop it at once.
    void ClearTrack(int track);
    void ClearTracks();

    /// Null when the track is empty. An animation that has ended stays, holding its last frame.
    Entry current(int track = 0) const;

    // For the figure that owns it.

    void Reset(Asset<SkeletonData> skeleton);
    /// Until the next `Advance` animations start without a cross-fade: nobody has seen what they would fade from.
    void CutToNext() { cuts = true; }
    void Advance(float seconds);
    /// Applies the tracks from `first` to `last`.
    void Apply(Pose& pose, int first, int last = std::numeric_limits<int>::max()) const;

private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    struct Notice {
        enum class Kind { Set, Begun, Event, Complete };

        Kind kind;
        Entry entry;
        const Cue* event = nullptr;
    };

    std::shared_ptr<const Animation> Find(std::string_view name) const;
    Entry Set(Entry entry);
    Entry Add(Entry entry, float delay);
    void MakeCurrent(Track& track, const Entry& entry);
    void Dismiss(const Entry& entry);
    void DropQueue(Track& track);
    void AdvanceTrack(Track& track, float seconds);
    void Play(const Entry& entry, float seconds);
    void TellNotices();
    void Tell(const Notice& notice) const;

    Asset<SkeletonData> data;
    std::map<int, Track> tracks; ///< Never erased from, so handlers cannot pull a track from under `Advance`.
    std::deque<Notice> notices;
    bool telling = false;
    bool cuts = true;
};

}
