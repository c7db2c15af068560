/*
 * Pulses a node's scale through looping tween sequences, started at creation or by delayed calls
 * that each book the next one. The delays sit in the general group of `QVirtual`, so killing that
 * group also ends the chain of repeats.
 */
#include "toolkit/common/transform_pulsation_effect.h"

#include "toolkit/common/q_virtual.h"

namespace Orbek {

void TransformPulsationEffect::OnCreate() {
    if (!targetRectTransform) targetRectTransform = node();
    _startScale = targetRectTransform->localScale();

    if (Delay() > 0)
        ScheduleNext();
    else
        Pulse();
}

void TransformPulsationEffect::ScheduleNext() {
    const auto pulseAndRepeat = [this] {
        if (!targetRectTransform) return;
        Pulse();
        ScheduleNext();
    };
    QVirtual::DelayedCall(Delay(), {this, pulseAndRepeat}).SetTarget(*this);
}

void TransformPulsationEffect::Pulse() {
    _pulsationSequence = Tween::Sequence().SetLoops(pulsationLoops).SetTarget(*this);
    // Steps are reckoned from the stored start scale, not the current one, so they do not drift:
    // from 1 they go 0.94, 1, 1.06, 1, taking 0.8 seconds a loop.
    for (const Vec3& scale : {_startScale - _pulsationValue, _startScale, _startScale + _pulsationValue, _startScale})
        _pulsationSequence.Append(Tween::Scale(targetRectTransform, scale, PulsationDuration).SetEase(Ease::Linear));
}

void TransformPulsationEffect::Describe(Engine::Fields& field) {
    field("targetRectTransform", targetRectTransform);
    field("delayRangeMin", delayRangeMin);
    field("delayRangeMax", delayRangeMax);
    field("pulsationLoops", pulsationLoops);
    field("_pulsationValue", _pulsationValue);
}

}
