/*
 * Plays one animation and cross-fades into it from the entry it replaced, which may itself still
 * be fading from another.
 */
#include "engine/skeleton/track_entry.h"

namespace Engine {

// The members are set in the order of their declaration: `played` is read before it is moved from,
// and `duration()` needs `animation` already in place.
TrackEntry::TrackEntry(std::shared_ptr<const Animation> played, int track, bool loop)
    : mixDuration(played ? played->mix : 0), animation(std::move(played)), track_(track), playhead(duration(), loop) {}

const std::string& TrackEntry::name() const {
    static const std::string none;
    return animation ? animation->name : none;
}

void TrackEntry::Fade(float seconds) {
    mixTime += seconds;
    if (!isFading()) fadingOut = nullptr;
    if (!fadingOut) return;
    // The old entry keeps moving at its own speed while it fades.
    fadingOut->playhead.Jump(fadingOut->playhead.elapsed() + seconds * fadingOut->timeScale);
    fadingOut->Fade(seconds);
}

void TrackEntry::Apply(const Pose& rest, Pose& pose) const {
    if (!isFading()) {
        if (animation) animation->Apply(playhead.time(), rest, pose);
        return;
    }
    // Both start from what the lower tracks left, so whatever only one of them keys fades from or to that.
    Pose goal = pose;
    if (animation) animation->Apply(playhead.time(), rest, goal);
    if (fadingOut) fadingOut->Apply(rest, pose);
    // At 0.1 of 0.4 seconds the share before easing is 0.25.
    pose.BlendTowards(goal, Eased(Ease::InOutSine, mixTime / mixDuration));
}

void TrackEntry::Silence() {
    OnStart.Clear();
    OnEvent.Clear();
    OnComplete.Clear();
}

}
