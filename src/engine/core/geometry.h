#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Matrix = glm::mat4;

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    Vec2 extents() const { return size() / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).isEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The upright rectangle around this one's transformed corners.
    Rect Transformed(const Matrix& matrix) const;

    bool operator==(const Rect&) const = default;
};

/// `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * std::max(t, 0.f);
}

/// Where `value` lies between the two, held to 0..1.
float InverseLerp(float from, float to, float value);

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// A step of at most `reach` that never passes the goal.
template <class T>
T MoveTowards(const T& from, const T& to, float reach) {
    const float distance = glm::distance(from, to);
    return distance <= reach || distance == 0 ? to : from + (to - from) / distance * reach;
}

/// The direction of a vector; zero for one too short to have any.
template <class T>
T Normalized(const T& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : T(0);
}

/// Equal but for rounding.
bool Approximately(float a, float b);
/// The nearest integer; halves go to the even one.
int RoundToInt(float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two angles, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
/// Turned anticlockwise by an angle in degrees.
Vec2 Rotated(Vec2 vector, float degrees);
/// Degrees anticlockwise from the x axis.
float AngleOf(Vec2 direction);

}
