/*
 * Works out rectangle, interpolation and angle results from the arguments alone, with no shared
 * state; angles are in degrees and become radians only for the trigonometry.
 */
#include "engine/core/geometry.h"

namespace Engine {

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Rect Rect::Transformed(const Matrix& matrix) const {
    const Vec2 middle = matrix * Vec4(center(), 0, 1);
    // Summing the absolute axis columns gives the bounds without visiting four corners: a 4 by 2
    // rectangle turned 90 degrees becomes 2 by 4.
    return Around(middle, glm::abs(Vec2(matrix[0]) * width()) + glm::abs(Vec2(matrix[1]) * height()));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.f});
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards, so -90 in 360 gives 270; the clamp catches rounding
    // at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

}
