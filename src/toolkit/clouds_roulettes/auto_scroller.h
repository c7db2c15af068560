#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// Rocks a scroll panel's content slowly from one edge to the other and back, without end, while nobody touches it.
/// A game's own scroller says which way it rocks, and calls `Rest` at each touch.
class AutoScroller : public Engine::Component {
public:
    /// Seconds of real time after the start, and after each touch, before it rocks again.
    static constexpr float restSeconds = 7;

    void Describe(Engine::Fields& field) override;

protected:
    enum class Axis { X, Y };

    explicit AutoScroller(Axis axis) : axis(axis) {}

    /// Stops the rocking, and starts it again after the rest.
    void Rest();
    /// A leg to the second edge and one back to the first, and so on.
    void Rock();

    Ref<Node> _scroller;
    Ref<Node> _edgeOne;
    Ref<Node> _edgeTwo;
    /// Seconds of one leg, whatever its length.
    float _movingSpeed = 10;
    /// The leg under way, or the wait before the first.
    Tween _movingTween;

private:
    void OnStart() override { Rest(); }

    Tween Leg(const Ref<Node>& edge);

    Axis axis;
};

}
