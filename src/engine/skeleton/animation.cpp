/*
 * Writes the keyed values of an animation into a pose. `Apply` first puts the keyed channels back
 * to rest, then takes each layer's time inwards through its inclusions and mixes in its timelines.
 * `OwnTime` does one such step inwards, and `OuterTimes` goes the opposite way.
 */
#include "engine/skeleton/animation.h"

namespace Engine {
namespace {

constexpr float slack = 1e-4f;

void Mix(const Animation::Timeline& timeline, float time, float amount, Pose& pose) {
    using enum Channel::Property;
    const Channel channel = timeline.channel;
    const float value = timeline.curve->At(time);
    switch (channel.property) {
    case X:
    case Y:
    case Angle: pose[channel] += (timeline.inverse ? -value : value) * amount; break;
    case ScaleX:
    // The factor is blended from 1: a value of 2 at amount 0.5 scales by 1.5, or by 0.75 when
    // inverse. Zero has no inverse and is used as it is.
    case ScaleY: pose[channel] *= glm::mix(1.f, timeline.inverse && value != 0 ? 1 / value : value, amount); break;
    case Attachment:
        // An attachment cannot be half shown, so it switches at half the amount. Before its first
        // key the pose keeps what it has.
        if (amount >= 0.5f && timeline.curve->HasBegun(time))
            pose.slots[channel.target].attachment = static_cast<int>(value);
        break;
    default: pose[channel] = Lerp(pose[channel], value, amount);
    }
}

void ApplyLayer(const Animation::Layer& layer, float time, Pose& pose) {
    float amount = 1;
    for (const Animation::Inclusion& inclusion : layer.path) {
        const auto ownTime = inclusion.OwnTime(time);
        if (!ownTime) return;
        // The amount is keyed in the outer time, so it must be read before `time` is replaced.
        amount *= inclusion.amount.At(time - inclusion.start);
        time = *ownTime;
    }
    for (const Animation::Timeline& timeline : layer.timelines) Mix(timeline, time, amount, pose);
}

}

std::optional<float> Animation::Inclusion::OwnTime(float outerTime) const {
    const float since = outerTime - start;
    if (since + slack < 0 || (since + slack >= span && !lastsToEnd)) return std::nullopt;

    // With a span of 2, 2 times and an own duration of 1, 0.5 seconds in gives a share of 0.25,
    // half a cycle and an own time of 0.5.
    const float share = span > 0 ? Clamp01(since / span) : 0;
    const float cycles = (reverse ? 1 - share : share) * times;
    const float phase = Repeat(cycles - shift, 1);
    // It ends on its last frame, not on the first of a further cycle.
    const bool atEnd = cycles >= times && phase < slack;
    return (atEnd ? 1 : phase) * ownDuration;
}

std::vector<float> Animation::Inclusion::OuterTimes(float ownTime) const {
    if (ownDuration <= 0) return {start};
    std::vector<float> moments;
    const float phase = ownTime / ownDuration;
    // The end of a cycle is first passed after one whole cycle. With 2 times over a span of 4, an
    // own time at the end gives `start` + 2 and + 4, while an own time of 0 gives `start` and
    // `start` + 2.
    const bool closesCycle = shift == 0 && phase >= 1;
    const float limit = closesCycle ? times + slack : times - slack;
    for (float cycles = closesCycle ? 1 : Repeat(phase + shift, 1); cycles < limit; ++cycles)
        moments.push_back(start + span * Clamp01(reverse ? 1 - cycles / times : cycles / times));
    return moments;
}

void Animation::Apply(float time, const Pose& rest, Pose& pose) const {
    // All layers are reset before any is applied: mixing adds to or multiplies what is there, so
    // values would otherwise pile up from frame to frame.
    for (const Layer& layer : layers)
        for (const Timeline& timeline : layer.timelines)
            if (timeline.channel.property != Channel::Property::Attachment)
                pose[timeline.channel] = rest[timeline.channel];
    for (const Layer& layer : layers) ApplyLayer(layer, time, pose);
}

}
