#pragma once

#include "toolkit/curves/curves.h"

#include <queue>

namespace Orbek {

/// Curves to be followed one after another, set in the scene or from code.
class BazierChain : public Engine::Component {
public:
    std::vector<Ref<Curve>> curves;
    std::optional<CurveChain> iCurves;

    /// Takes the scene's curves, if it has any, when asked to or when there is no chain yet.
    /// Answers whether there is a chain.
    bool CheckData(bool update = false);

    void Describe(Engine::Fields& field) override;

protected:
    virtual Vec3 PositionOn(const Curve4& curve, float t) const = 0;
};

class BazierCurveCubic : public BazierChain {
protected:
    Vec3 PositionOn(const Curve4& curve, float t) const final { return BazierCurves::GetCubicPosition(curve, t); }
};

class BazierCurveQuadratic : public BazierChain {
protected:
    Vec3 PositionOn(const Curve4& curve, float t) const final { return BazierCurves::GetQuadraticPosition(curve, t); }
};

/// Walks a node along its chain, a point a frame.
///
///     mover->SetCurves({Curve3Last(hand, aboveTheBasket, basket)});
///     mover->MoveByCurve({this, &Thrower::Land});
template <class Chain>
class BazierMover : public Chain {
public:
    /// By default this node.
    Ref<Node> movableTransform;
    /// Curves a second, whatever their length.
    float speed;

    /// Sets the first point at once. It ends a step short of the last point, and never if this node is deactivated.
    void MoveByCurve(Action callback = {});

    /// Curves that are set in the scene win over these.
    void SetCurves(CurveChain chain) { this->iCurves = std::move(chain); }
    void SetMovableTransform(const Ref<Node>& movable) { movableTransform = movable; }
    void SetSpeed(float curvesPerSecond) { speed = curvesPerSecond; }
    float GetSpeed() const { return speed; }

    void Describe(Engine::Fields& field) override;

protected:
    explicit BazierMover(float speed) : speed(speed) {}

    void OnCreate() override;

private:
    Routine Follow(CurveChain chain, Action callback);
};

extern template class BazierMover<BazierCurveCubic>;
extern template class BazierMover<BazierCurveQuadratic>;

/// It stands still until it is given a speed.
class BazierCurveCubicController : public BazierMover<BazierCurveCubic> {
public:
    BazierCurveCubicController() : BazierMover(0) {}
};

class BazierCurveQuadraticController : public BazierMover<BazierCurveQuadratic> {
public:
    BazierCurveQuadraticController() : BazierMover(1) {}
};

/// Lends movers, which live on its own node. One comes with the pool's speed and whatever else its last user left.
class BazierCurvesPool final : public Engine::Component {
public:
    float speed = 0;

    Ref<BazierCurveQuadraticController> GetBazierCurveQuadraticController();
    Ref<BazierCurveCubicController> GetBazierCurveCubicController();
    void ReturnToPool(const Ref<BazierCurveQuadraticController>& mover) { _bazierQuadraticQueue.push(mover); }
    void ReturnToPool(const Ref<BazierCurveCubicController>& mover) { _bazierCubicQueue.push(mover); }

    void Describe(Engine::Fields& field) override { field("speed", speed); }

private:
    void OnDisable() override;

    std::queue<Ref<BazierCurveQuadraticController>> _bazierQuadraticQueue;
    std::queue<Ref<BazierCurveCubicController>> _bazierCubicQueue;
};

}
