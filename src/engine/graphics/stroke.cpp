#include "engine/graphics/stroke.h"

namespace Engine {
namespace {

/// The most that an arc turns in one step, in degrees.
constexpr float arcStep = 20;

/// A strip of cross-sections, each joined to the one before. A section is solid in the middle and fades over one
/// pixel at either side, which is all the smoothing that the edges get.
class Ribbon {
public:
    explicit Ribbon(float pixel) : pixel(pixel) {}

    /// `left` and `right` lead from the point to the edges, in half widths.
    void AddSection(const StrokePoint& point, Vec2 left, Vec2 right) {
        const float solid = std::max(point.width - pixel, 0.f) / 2, faded = solid + pixel;
        const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width / pixel));
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({point.position + left * faded, {}, Color::clear});
        vertices.push_back({point.position + left * solid, {}, color});
        vertices.push_back({point.position + right * solid, {}, color});
        vertices.push_back({point.position + right * faded, {}, Color::clear});
        if (first == 0) return;
        for (int i = first; i < first + 3; ++i) indices.insert(indices.end(), {i - 4, i - 3, i, i - 3, i + 1, i});
    }

    /// Half a disc, from `from` to `to` degrees off the `tip` on both sides.
    void AddCap(const StrokePoint& point, Vec2 tip, float from, float to) {
        constexpr int steps = 5;
        for (int step = 0; step <= steps; ++step) {
            const float angle = Lerp(from, to, float(step) / steps);
            AddSection(point, Rotated(tip, angle), Rotated(tip, -angle));
        }
    }

    /// The outer edge sweeps round the point, while the inner one waits where the two segments' edges cross.
    void AddCorner(const StrokePoint& point, Vec2 before, Vec2 after) {
        const Vec2 leftBefore = Rotated(Normalized(before), 90);
        const float turn = DeltaAngle(AngleOf(before), AngleOf(after));
        const float room = std::min(glm::length(before), glm::length(after)) / std::max(point.width, pixel);
        const float reach = std::min(1 / std::max(std::cos(glm::radians(turn / 2)), 0.01f), std::hypot(1.f, room));
        const Vec2 mitre = Rotated(leftBefore, turn / 2) * reach;
        if (std::abs(turn) < arcStep) return AddSection(point, mitre, -mitre);
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / arcStep));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 left = Rotated(leftBefore, turn * float(step) / float(steps));
            turn > 0 ? AddSection(point, mitre, -left) : AddSection(point, left, -mitre);
        }
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    float pixel;
};

}

void AddStroke(DrawList& list, std::span<const StrokePoint> points, Blend blend) {
    const float pixel = 1 / glm::length(Vec2(list.view()[0]));
    std::vector<StrokePoint> path;
    for (const StrokePoint& point : points)
        if (path.empty() || glm::distance(point.position, path.back().position) > pixel / 2) path.push_back(point);
    if (path.size() < 2) return;

    const auto segment = [&](std::size_t end) { return path[end].position - path[end - 1].position; };
    Ribbon ribbon(pixel);
    ribbon.AddCap(path.front(), -Normalized(segment(1)), 0, -90);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) ribbon.AddCorner(path[i], segment(i), segment(i + 1));
    ribbon.AddCap(path.back(), Normalized(segment(path.size() - 1)), 90, 0);
    list.AddTriangles(nullptr, Matrix(1), ribbon.vertices, ribbon.indices, blend);
}

void AddGlow(DrawList& list, Vec2 center, float radius, Color color) {
    constexpr int rings = 12, spokes = 32;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const Vec2 ray = Rotated({radius, 0}, 360.f * float(spoke) / spokes);
        for (int ring = 0; ring <= rings; ++ring) {
            const float out = float(ring) / rings;
            const float strength = (1 - out) * (1 - out) * (1 - out) * (1 + 2 * out);
            const int at = static_cast<int>(vertices.size()), beside = at - rings - 1;
            vertices.push_back({center + ray * out, {}, color.WithAlpha(color.a * strength)});
            if (spoke > 0 && ring > 0) indices.insert(indices.end(), {at - 1, at, beside, at - 1, beside, beside - 1});
        }
    }
    list.AddTriangles(nullptr, Matrix(1), vertices, indices, Blend::Additive);
}

}
