#pragma once

#include "engine/keyframes/key_curve.h"

#include <span>

namespace Engine {

/// How far an animation has been played, and what it passed on the way.
class Playhead {
public:
    Playhead(float length, bool loop) : length(length), loop_(loop) {}

    bool loops() const { return loop_; }
    /// Seconds played, over all loops and on past the end.
    double elapsed() const { return elapsed_; }
    /// The moment of the animation that shows.
    float time() const;
    bool HasReached(double seconds) const;
    /// When the pass that is under way ends.
    double endOfPass() const;

    /// Goes there without passing anything.
    void Jump(double seconds) { passed = elapsed_ = seconds; }
    /// Answers the cues passed, in order, with a null for each end of a pass.
    std::vector<const Cue*> Advance(double seconds, std::span<const Cue> cues = {});

private:
    bool repeats() const { return loop_ && length > 0; }

    float length;
    bool loop_;
    double elapsed_ = 0;
    double passed = -1; ///< Below zero at first, so that a cue at the very start is passed too.
};

}
