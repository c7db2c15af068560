/*
 * Moves nodes along chains of curves, one frame at a time, and lends out the components that do
 * it. `MoveByCurve` refreshes the chain through `CheckData`, then starts the `Follow` routine,
 * which asks the chain class for each position.
 */
#include "toolkit/curves/bazier_movers.h"

namespace Orbek {

namespace {

template <class Mover>
Ref<Mover> Lend(std::queue<Ref<Mover>>& idle, Node& home, float speed) {
    if (idle.empty()) idle.push(home.Add<Mover>());
    const Ref<Mover> mover = idle.front();
    idle.pop();
    mover->SetSpeed(speed);
    return mover;
}

// Reaches only movers that have been returned, since lent ones are not in the queue.
void DestroyAll(auto& idle) {
    for (; !idle.empty(); idle.pop())
        if (idle.front()) idle.front()->Destroy();
}

}

bool BazierChain::CheckData(bool update) {
    if ((update || !iCurves) && !curves.empty()) iCurves.emplace(curves.begin(), curves.end());
    return iCurves.has_value();
}

void BazierChain::Describe(Engine::Fields& field) {
    field("curves", curves);
}

template <class Chain>
void BazierMover<Chain>::OnCreate() {
    if (!movableTransform) movableTransform = this->node();
}

template <class Chain>
void BazierMover<Chain>::MoveByCurve(Action callback) {
    if (!this->CheckData(true)) throw std::logic_error("a mover has no curves to follow");
    this->StartRoutine(Follow(*this->iCurves, std::move(callback)));
}

// The chain comes by value, so a later `SetCurves` does not disturb a move under way.
template <class Chain>
Routine BazierMover<Chain>::Follow(CurveChain chain, Action callback) {
    for (const AnyCurve& curve : chain) {
        // At `speed` 1 and 0.3 seconds a frame, `t` takes 0, 0.3, 0.6 and 0.9, then the next curve
        // starts from 0.
        for (float t = 0; t <= 1; t += Time::delta() * speed) {
            if (!movableTransform) co_return;
            movableTransform->SetPosition(this->PositionOn(curve.GetCurve(), t));
            co_await EndOfFrame();
        }
    }
    callback();
}

template <class Chain>
void BazierMover<Chain>::Describe(Engine::Fields& field) {
    Chain::Describe(field);
    field("movableTransform", movableTransform);
    field("speed", speed);
}

// The member bodies are visible only here, so a further chain class needs its own line here.
template class BazierMover<BazierCurveCubic>;
template class BazierMover<BazierCurveQuadratic>;

Ref<BazierCurveQuadraticController> BazierCurvesPool::GetBazierCurveQuadraticController() {
    return Lend(_bazierQuadraticQueue, node(), speed);
}

Ref<BazierCurveCubicController> BazierCurvesPool::GetBazierCurveCubicController() {
    return Lend(_bazierCubicQueue, node(), speed);
}

void BazierCurvesPool::OnDisable() {
    DestroyAll(_bazierQuadraticQueue);
    DestroyAll(_bazierCubicQueue);
}

}
