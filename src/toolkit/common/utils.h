#pragma once

#include "engine/prelude.h"

#include <map>

namespace Orbek {

/// Makes nodes swell and settle, never starting a pulse on top of one that runs: that would leave the node swollen.
class ScalePulses {
public:
    static constexpr float ScaleSizeDivision = 3;
    static constexpr float ScaleDuration = 0.3f;

    /// Answers the new pulse, or the one that was running already.
    Tween Play(const Ref<Node>& obj, int pulses);

private:
    std::map<Ref<Node>, Tween> _scaleTweeness;
};

namespace Utils {

/// Elements that come in a new random order each time they are gone through.
template <class T>
class Shuffled {
public:
    explicit Shuffled(std::vector<T> items) : items(std::move(items)) {}

    auto begin() {
        Random::Shuffle(items);
        return items.cbegin();
    }
    auto end() const { return items.cend(); }

    /// One such order, to keep.
    std::vector<T> ToList() { return {begin(), end()}; }

private:
    std::vector<T> items;
};

template <std::ranges::range Sequence>
auto Shuffle(const Sequence& sequence) {
    return Shuffled<std::ranges::range_value_t<Sequence>>({std::begin(sequence), std::end(sequence)});
}

template <class T>
T GetRandomEnum(const std::vector<T>& choices) {
    return Random::Pick(choices);
}

template <class Enum>
Enum GetRandomEnum() {
    return GetRandomEnum(Engine::EnumValues<Enum>());
}

/// Any value but one. After `tries` unlucky draws it takes the lowest other value; empty when there is no other.
template <class Enum>
std::optional<Enum> GetRandomEnum(Enum exceptValue, int tries) {
    for (int left = std::max(tries, 1); left > 0; --left)
        if (const Enum value = GetRandomEnum<Enum>(); value != exceptValue) return value;
    for (const Enum value : Engine::EnumValues<Enum>())
        if (value != exceptValue) return value;
    return std::nullopt;
}

/// The nodes' world positions.
std::vector<Vec3> TransformToVectorPath(const std::vector<Ref<Node>>& nodes);

/// `speed` is in seconds a unit of the x-y plane, and the other two speeds are factors on it.
float CalculatePathDuration(const std::vector<Vec3>& path, Vec3 startPosition, float speed, bool run = false,
                            float runSpeed = 1, bool jump = false, float jumpSpeed = 1);
float CalculatePathDuration(const std::vector<Ref<Node>>& path, Vec3 startPosition, float speed, bool run = false,
                            float runSpeed = 1, bool jump = false, float jumpSpeed = 1);

/// As a fraction of 1.
inline float XIsPercentOf(float summ, float ofsumm) {
    return summ / ofsumm;
}

/// Swells the node by a third and back, `pulses` times; answers the running pulse if it has one.
Tween ScaleEffect(const Ref<Node>& obj, int pulses = 1);

}

}
