#pragma once

#include "engine/prelude.h"

#include <variant>

namespace Orbek {

class Curve4;

/// Asked again at every step of a move, so a curve may change while something follows it.
class ICurve {
public:
    virtual ~ICurve() = default;

    virtual Curve4 GetCurve() const = 0;
};

/// Control points in the world. A quadratic curve uses the first three.
class Curve4 final : public ICurve {
public:
    Curve4() = default;
    Curve4(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3 = Vec3(0)) : p0(p0), p1(p1), p2(p2), p3(p3) {}

    Vec3 p0{0}, p1{0}, p2{0}, p3{0};

    Curve4 GetCurve() const override { return *this; }
};

/// A quadratic flight to a node that may move meanwhile. If the node goes, the flight ends where it last was.
class Curve3Last final : public ICurve {
public:
    Curve3Last(Vec3 p0, Vec3 p1, const Ref<Node>& p2) : curve4(p0, p1, p2->position()), p2(p2) {}

    Curve4 GetCurve() const override;

private:
    mutable Curve4 curve4;
    Ref<Node> p2;
};

/// A curve whose control points are nodes of the scene.
class Curve final : public Engine::Component, public ICurve {
public:
    Ref<Node> p0, p1, p2, p3;

    Curve4 GetCurve() const override { return {p0->position(), p1->position(), p2->position(), p3->position()}; }
    void Describe(Engine::Fields& field) override;
};

/// One link of a chain: a plain curve held by value, or a reference to one in the scene.
class AnyCurve final : public ICurve {
public:
    AnyCurve(Curve4 curve) : curve(curve) {}
    AnyCurve(Curve3Last curve) : curve(curve) {}
    AnyCurve(Ref<Curve> curve) : curve(curve) {}

    Curve4 GetCurve() const override;

private:
    std::variant<Curve4, Curve3Last, Ref<Curve>> curve;
};

using CurveChain = std::vector<AnyCurve>;

/// Outside 0..1 these carry on beyond the curve's ends.
namespace BazierCurves {

Vec3 GetCubicPosition(const Curve4& curve, float t);
Vec3 GetQuadraticPosition(const Curve4& curve, float t);

}

}
