#include "engine/core/random.h"

#include <random>

namespace Engine {

namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64 generator;

}

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

std::uint64_t Random::Bits() {
    return generator();
}

float Random::Value() {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return static_cast<float>(Bits() & steps) / steps;
}

float Random::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

int Random::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vec2 Random::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.f, 360.f));
}

}
