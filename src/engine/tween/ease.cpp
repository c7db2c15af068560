/*
 * Turns the share of time gone into the share of change made. Eased settles the ends itself and
 * sends the rest to a curve; Out and InOut derive the other forms of a family by mirroring its
 * "in" function. Such a function must reach 1 at t = 1, or the halves of InOut would not meet.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

// Each family is given by its "in" form.

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
// Negative until t = amount / (amount + 1), about 0.63 for 1.70158: the pull backwards before the
// move.
float BackBy(float amount, float t) {
    return t * t * ((amount + 1) * t - amount);
}
float Back(float t) {
    return BackBy(overshoot, t);
}
/// Each half of an in-out ease covers half the way, so it must overshoot more to look the same.
float WideBack(float t) {
    // This dips to about -0.2, which InOut halves to the -0.1 of Back.
    return BackBy(overshoot * 1.525f, t);
}
float Elastic(float t) {
    // At t = 0 this is still about -0.0005, so the exact 0 comes from Eased.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
}

/// Four arcs, each half as long and a quarter as high as the next.
float Bounce(float t) {
    // x runs back from 2.75 to 0, and t = 0.5 gives x = 1.375, on the second arc: 0.25 - 0.0156 =
    // 0.234.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(WideBack, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    }
    return t;
}

}
