/*
 * Turns each kind of curve into plain control points and evaluates them as Bézier polynomials.
 */
#include "toolkit/curves/curves.h"

namespace Orbek {

Curve4 Curve3Last::GetCurve() const {
    // The last known position is kept in `curve4`, which is `mutable` for this, as `GetCurve` is
    // const.
    if (p2) curve4.p2 = p2->position();
    return curve4;
}

void Curve::Describe(Engine::Fields& field) {
    field("p0", p0);
    field("p1", p1);
    field("p2", p2);
    field("p3", p3);
}

Curve4 AnyCurve::GetCurve() const {
    if (const auto* inScene = std::get_if<Ref<Curve>>(&curve)) return (*inScene)->GetCurve();
    if (const auto* homing = std::get_if<Curve3Last>(&curve)) return homing->GetCurve();
    return std::get<Curve4>(curve);
}

Vec3 BazierCurves::GetCubicPosition(const Curve4& curve, float t) {
    // The weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return u * u * u * curve.p0 + 3 * u * u * t * curve.p1 + 3 * u * t * t * curve.p2 + t * t * t * curve.p3;
}

Vec3 BazierCurves::GetQuadraticPosition(const Curve4& curve, float t) {
    const float u = 1 - t;
    return u * u * curve.p0 + 2 * u * t * curve.p1 + t * t * curve.p2;
}

}
