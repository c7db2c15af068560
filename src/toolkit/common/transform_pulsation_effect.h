#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// Makes a node breathe in and out: again after each random delay, or just once, at once, when the delay is 0.
class TransformPulsationEffect final : public Engine::Component {
public:
    /// Of each of a pulse's four steps.
    static constexpr float PulsationDuration = 0.2f;

    /// By default this node.
    Ref<Node> targetRectTransform;
    float delayRangeMin = 0;
    float delayRangeMax = 0;
    /// -1 is endless.
    int pulsationLoops = 1;

    float Delay() const { return Random::Range(delayRangeMin, delayRangeMax); }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void ScheduleNext();
    void Pulse();

    Vec3 _pulsationValue{0.06f, 0.06f, 0};
    Tween _pulsationSequence;
    Vec3 _startScale{1};
};

}
