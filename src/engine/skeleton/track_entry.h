#pragma once

#include "engine/core/event.h"
#include "engine/keyframes/playhead.h"
#include "engine/skeleton/animation.h"

namespace Engine {

/// One playing of an animation on a track. It may be kept: once it is over it just does nothing more.
class TrackEntry {
public:
    /// A null animation is the empty one, which keys nothing and tells nobody of its start or end.
    TrackEntry(std::shared_ptr<const Animation> animation, int track, bool loop);

    /// Raised in its first frame, so a handler added straight after `SetAnimation` still hears it.
    Event<TrackEntry&> OnStart;
    Event<TrackEntry&, const std::string&> OnEvent;
    /// Raised at the end of every pass, but never once another animation has taken its place.
    Event<TrackEntry&> OnComplete;

    float timeScale = 1;
    /// Seconds of the cross-fade into it.
    float mixDuration = 0;

    /// The name that it was asked for by; "" for the empty animation.
    const std::string& name() const;
    int track() const { return track_; }
    bool loops() const { return playhead.loops(); }
    float duration() const { return animation ? animation->duration : 0; }
    /// Seconds played, over all loops.
    float time() const { return static_cast<float>(playhead.elapsed()); }
    /// Raises none of the events on the way there.
    void SetTime(float seconds) { playhead.Jump(seconds); }
    bool isComplete() const { return playhead.HasReached(duration()); }

private:
    friend class AnimationState;

    bool isFading() const { return mixTime < mixDuration; }
    /// Moves the cross-fade on, and with it the entries that are fading out.
    void Fade(float seconds);
    void Apply(const Pose& rest, Pose& pose) const;
    /// Lets go of the handlers, which may hold this very entry.
    void Silence();

    std::shared_ptr<const Animation> animation;
    int track_;
    Playhead playhead;
    /// While it is queued: the time of the entry before it at which it takes over.
    double takesOverAt = 0;
    std::shared_ptr<TrackEntry> fadingOut;
    float mixTime = 0;
    bool hasBegun = false;
    bool isReplaced = false;
};

}
