#pragma once

#include "engine/keyframes/key_curve.h"
#include "engine/skeleton/pose.h"

#include <memory>

namespace Engine {

/// One animation of a skeleton: its own keys, and those of the animations that it includes.
struct Animation {
    struct Timeline {
        Channel channel;
        std::shared_ptr<const KeyCurve> curve;
        /// Keys count the other way: negated for a position or an angle, divided by for a scale.
        bool inverse = false;
    };

    /// Where an included animation lies in the time of the one that includes it.
    struct Inclusion {
        float start = 0;
        float span = 0;
        float ownDuration = 0;
        float times = 1;
        float shift = 0;
        bool reverse = false;
        bool lastsToEnd = true;
        KeyCurve amount{1};

        /// Empty while it does not count.
        std::optional<float> OwnTime(float outerTime) const;
        /// The moments at which it passes a time of its own.
        std::vector<float> OuterTimes(float ownTime) const;
    };

    /// The keys written in one animation, and the inclusions that lead to it, the outermost first.
    struct Layer {
        std::vector<Inclusion> path;
        std::vector<Timeline> timelines;
    };

    std::string name;
    float duration = 0;
    /// Seconds of the cross-fade into it.
    float mix = 0;
    std::vector<Layer> layers;
    std::vector<Cue> events;

    /// Sets what it keys and leaves the rest of the pose.
    void Apply(float time, const Pose& rest, Pose& pose) const;
};

}
