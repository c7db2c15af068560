#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

#include <functional>

namespace Engine {

/// One of the usual eases, or any function of the share of time gone.
class Easing {
public:
    Easing(Ease ease) : ease(ease) {}
    template <std::invocable<float> Curve>
    Easing(Curve curve) : custom(std::move(curve)) {}

    float operator()(float t) const { return custom && t > 0 && t < 1 ? custom(t) : Eased(ease, t); }

private:
    Ease ease = Ease::Linear;
    std::function<float(float)> custom;
};

/// How a tween reads and writes what it changes.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// What a tween does with its time; the tween itself only keeps that time.
class Motion {
public:
    virtual ~Motion() = default;

    /// Takes note of where things stand, when the tween starts.
    virtual void Begin(bool relative) = 0;
    /// Puts things as they are at the share `t` of one pass.
    virtual void Apply(float t, const Easing& ease) = 0;
    /// How far one pass goes, for a tween that is given a speed.
    virtual float distance() const { return 1; }

    Delegate<int> onWaypoint;
};

/// From wherever the value stands to an end value.
template <class T>
class ValueMotion final : public Motion {
public:
    ValueMotion(Property<T> property, T end) : property(std::move(property)), end(end) {}

    void Begin(bool relative) override {
        start = property.get();
        if (relative) end = start + end;
    }

    void Apply(float t, const Easing& ease) override { property.set(t >= 1 ? end : start + (end - start) * ease(t)); }

    float distance() const override {
        if constexpr (std::same_as<T, Color>)
            return 1;
        else
            return glm::distance(start, end);
    }

private:
    Property<T> property;
    T start{};
    T end;
};

}
