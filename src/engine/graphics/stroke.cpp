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

namespace {

float GlowStrength(float out) {
    constexpr int rings = 12;
    // Linear between rings, as the disc of rings and spokes that it stands for shaded it.
    const auto at = [](int ring) {
        const float t = float(ring) / rings;
        return (1 - t) * (1 - t) * (1 - t) * (1 + 2 * t);
    };
    if (!(out < 1)) return 0;
    const float ring = std::max(out, 0.f) * rings;
    const int inner = static_cast<int>(ring);
    return Lerp(at(inner), at(inner + 1), ring - float(inner));
}

constexpr int glowSide = 128;

/// How far out, in radii, the glow's picture has a texel that is not clear, and the texels beside it that filtering
/// at full size or larger reads with it: beyond that a glow adds nothing at all.
float GlowReach() {
    static const float reach = [] {
        float farthest = 0;
        for (int y = 0; y < glowSide; ++y)
            for (int x = 0; x < glowSide; ++x) {
                const Vec2 fromCentre = (Vec2(float(x), float(y)) + 0.5f) / (glowSide / 2.f) - 1.f;
                if (std::lround(255 * GlowStrength(glm::length(fromCentre))) > 0)
                    farthest = std::max(farthest, glm::length(fromCentre));
            }
        // A sample reads the four texels round it, each up to the diagonal of one away.
        return farthest + 1.5f * std::sqrt(2.f) / (glowSide / 2.f);
    }();
    return reach;
}

}

const Texture& GlowTexture() {
    constexpr int side = glowSide;
    // Made once and kept to the end, as the glyph pages are: lights are drawn until the very last frame.
    static const Texture* const texture = [] {
        Bitmap pixels{Size(side)};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Vec2 fromCentre = (Vec2(float(x), float(y)) + 0.5f) / (side / 2.f) - 1.f;
                const auto alpha = static_cast<std::uint8_t>(std::lround(255 * GlowStrength(glm::length(fromCentre))));
                pixels.row(y)[x] = {255, 255, 255, alpha};
            }
        return new Texture(std::move(pixels));
    }();
    return *texture;
}

void AddGlow(DrawList& list, Vec2 center, float radius, Color color) {
    // Shaded by a picture of its falloff: a disc of rings and spokes took 768 triangles, which a rasteriser without a
    // graphics card pays for as dearly as for a third of the screen. Drawn at least as large as its picture, it is the
    // square round where the picture's light reaches: a rectangle is filled by that rasteriser's quick path, which a
    // polygon closer to the light would keep from every tile it touched. Smaller, it is the octagon round the whole
    // disc, as reduced pictures reach further.
    const Vec2 pixels(glm::length(Vec2(list.view()[0])), glm::length(Vec2(list.view()[1])));
    if (std::min(pixels.x, pixels.y) * radius >= glowSide / 2.f) {
        const float reach = std::min(GlowReach(), 1.f); // the picture ends there
        std::array<Vertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 out(i == 1 || i == 2 ? reach : -reach, i >= 2 ? reach : -reach);
            corners[i] = {center + out * radius, 0.5f + out / 2.f, color};
        }
        constexpr std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
        list.AddTriangles(&GlowTexture(), Matrix(1), corners, quad, Blend::Additive);
        return;
    }
    constexpr int sides = 8;
    const float corner = 1 / std::cos(glm::radians(180.f / float(sides)));
    std::array<Vertex, sides + 1> vertices;
    std::array<int, 3 * sides> indices{};
    vertices[0] = {center, Vec2(0.5f), color};
    for (int side = 0; side < sides; ++side) {
        const Vec2 out = Rotated({corner, 0}, 360.f * (float(side) + 0.5f) / float(sides));
        vertices[side + 1] = {center + out * radius, 0.5f + out / 2.f, color};
        indices[3 * side] = 0;
        indices[3 * side + 1] = side + 1;
        indices[3 * side + 2] = (side + 1) % sides + 1;
    }
    list.AddTriangles(&GlowTexture(), Matrix(1), vertices, indices, Blend::Additive);
}

}
