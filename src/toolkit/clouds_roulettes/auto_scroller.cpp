/*
 * Waits out a rest, then chains legs between the two edges, each one's end starting the next.
 * _movingTween holds whichever is under way, so Rest has one thing to kill.
 */
#include "toolkit/clouds_roulettes/auto_scroller.h"

namespace Orbek {

void AutoScroller::Describe(Engine::Fields& field) {
    field("_scroller", _scroller);
    field("_edgeOne", _edgeOne);
    field("_edgeTwo", _edgeTwo);
    field("_movingSpeed", _movingSpeed);
}

void AutoScroller::Rest() {
    _movingTween.Kill();
    _movingTween = Tween::DelayedCall(restSeconds, Clock::Real, this, &AutoScroller::Rock);
}

void AutoScroller::Rock() {
    _movingTween =
        Leg(_edgeTwo).OnComplete(this, [this] { _movingTween = Leg(_edgeOne).OnComplete(this, &AutoScroller::Rock); });
}

Tween AutoScroller::Leg(const Ref<Node>& edge) {
    // The edge's position is read as the leg is made, not followed during it.
    const Tween leg = axis == Axis::X ? Tween::MoveX(_scroller, edge->position().x, _movingSpeed)
                                      : Tween::MoveY(_scroller, edge->position().y, _movingSpeed);
    return leg.SetEase(Ease::Linear);
}

}
