/*
 * Tracks playing time across loops and reports the cues and pass ends that each step crosses.
 * `elapsed_` does not wrap. A step leaves out its start and includes its end, so consecutive steps
 * do not report a moment twice.
 */
#include "engine/keyframes/playhead.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Forgives rounding, so that half a second is thirty ticks and not thirty-one.
constexpr double slack = 1e-4;

}

float Playhead::time() const {
    // With a length of 2 and 5 seconds played, the pass ends at 6 and began at 4, so this gives 1.
    return static_cast<float>(std::clamp<double>(elapsed_ - (endOfPass() - length), 0, length));
}

bool Playhead::HasReached(double seconds) const {
    return elapsed_ + slack >= seconds;
}

double Playhead::endOfPass() const {
    return repeats() ? (std::floor((elapsed_ + slack) / length) + 1) * length : length;
}

std::vector<const Cue*> Playhead::Advance(double seconds, std::span<const Cue> cues) {
    elapsed_ += std::max(seconds, 0.0);
    const double from = std::exchange(passed, elapsed_ + slack);
    const auto isPassed = [&](double moment) { return moment > from && moment <= passed; };

    std::vector<const Cue*> met;
    for (double pass = repeats() ? std::floor(std::max(from, 0.0) / length) : 0; pass * length <= passed; ++pass) {
        for (const Cue& cue : cues)
            if (isPassed(pass * length + cue.time)) met.push_back(&cue);
        if (isPassed((pass + 1) * length)) met.push_back(nullptr);
        if (!repeats()) break;
    }
    return met;
}

}
