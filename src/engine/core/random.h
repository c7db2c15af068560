#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Engine {

/// The one source of chance. A seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static std::uint64_t Bits();
    /// From 0 to 1, both included.
    static float Value();
    /// From `low` to `high`, both included.
    static float Range(float low, float high);
    /// From `low` up to, but not including, `high`; `low` when they are equal.
    static int Range(int low, int high);
    static Vec2 InsideUnitCircle();

    /// An index into `count` things.
    static int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

    static decltype(auto) Pick(auto& items) {
        if (std::empty(items)) throw std::invalid_argument("there is nothing to pick from");
        return *std::next(std::begin(items), Index(std::size(items)));
    }

    static void Shuffle(auto& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
    }
};

}
