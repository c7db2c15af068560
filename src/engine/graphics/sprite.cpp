/*
 * Builds sprites from a whole texture or from a sheet's baked data. Load finds the sheet and its
 * entry, the constructor turns the baked region from top-left to bottom-left coordinates, and
 * MeshFrom parses, scales and checks the triangles. BoxesOf then looks for upright rectangles with
 * the same cover, working on the baked whole numbers so that its tests are exact.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace Engine {
namespace {

Vec2 PairAt(const Data& numbers, std::size_t first) {
    return {numbers.items().at(first).AsFloat(), numbers.items().at(first + 1).AsFloat()};
}

// Only spaces are skipped: "12 -3  40" gives 12, -3 and 40, while a tab, a letter or a number too
// large for an int fails.
std::vector<int> Numbers(const Data& text) {
    std::vector<int> numbers;
    const std::string& digits = text.AsText();
    for (const char *at = digits.data(), *end = at + digits.size(); at < end;) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        int& number = numbers.emplace_back();
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) text.Fail("it should hold whole numbers");
        at = next;
    }
    return numbers;
}

/// The rectangles that a mesh's triangles make, each a run of triangles that share an edge in turn between the same
/// two rows and fill the rectangle round them; none where any run does not.
std::vector<std::array<glm::ivec2, 2>> BoxesOf(const std::vector<int>& points, const std::vector<int>& triangles) {
    // Nothing is checked here: MeshFrom tests the indices and both counts before it calls BoxesOf.
    const auto at = [&](int index) {
        return glm::ivec2(points[2 * std::size_t(index)], points[2 * std::size_t(index) + 1]);
    };
    const auto twiceArea = [&](std::size_t first) {
        const glm::ivec2 a = at(triangles[first]), b = at(triangles[first + 1]), c = at(triangles[first + 2]);
        // The cross product, left undivided to stay whole: (0, 0), (4, 0), (0, 2) gives 8. It is
        // widened first, as the products could overflow an int.
        return std::abs(std::int64_t(b.x - a.x) * (c.y - a.y) - std::int64_t(b.y - a.y) * (c.x - a.x));
    };
    const auto rows = [&](std::size_t first) {
        const int a = at(triangles[first]).y, b = at(triangles[first + 1]).y, c = at(triangles[first + 2]).y;
        const int low = std::min({a, b, c}), high = std::max({a, b, c});
        // Corners on rows 2, 2 and 6 make the band (2, 6); rows 2, 4 and 6 make none.
        const bool two = low != high && (a == low || a == high) && (b == low || b == high) && (c == low || c == high);
        return two ? std::optional(std::pair(low, high)) : std::nullopt;
    };
    const auto sharesEdge = [&](std::size_t first, std::size_t next) {
        int shared = 0;
        for (std::size_t k = 0; k < 3; ++k)
            shared += int(std::ranges::count(std::span(triangles).subspan(first, 3), triangles[next + k]));
        // Corners match by index, not by place, so equal points under different indices do not
        // continue a run.
        return shared == 2;
    };
    std::vector<std::array<glm::ivec2, 2>> boxes;
    for (std::size_t first = 0; first < triangles.size();) {
        const std::optional<std::pair<int, int>> band = rows(first);
        if (!band) return {};
        std::size_t end = first + 3;
        while (end < triangles.size() && rows(end) == band && sharesEdge(end - 3, end)) end += 3;
        glm::ivec2 low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
        std::int64_t covered = 0;
        for (std::size_t k = first; k < end; k += 3) {
            covered += twiceArea(k);
            for (std::size_t corner = 0; corner < 3; ++corner) {
                low = glm::min(low, at(triangles[k + corner]));
                high = glm::max(high, at(triangles[k + corner]));
            }
        }
        // Both sides are doubled areas: a box 4 by 2 needs triangles of 8 + 8 = 16. A slanted end
        // falls short, and then the whole mesh has no boxes.
        if (covered != 2 * std::int64_t(high.x - low.x) * (high.y - low.y)) return {};
        boxes.push_back({low, high});
        first = end;
    }
    return boxes;
}

/// Baked in pixels from the top left of the region, into fractions of the drawn rectangle from its bottom left.
Sprite::Mesh MeshFrom(const Data& baked, Vec2 region, float margin) {
    Sprite::Mesh mesh;
    mesh.reach = baked.Require("reach").AsFloat();
    const std::vector<int> points = Numbers(baked.Require("points"));
    // Points may lie in the margin: with a region 10 wide and a margin of 1, x = -1 becomes 0 / 12
    // = 0 and x = 11 becomes 12 / 12 = 1.
    const Vec2 drawn = region + 2 * margin;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        mesh.points.push_back(
            {(float(points[i]) + margin) / drawn.x, (region.y + margin - float(points[i + 1])) / drawn.y});
    mesh.indices = Numbers(baked.Require("triangles"));
    // A point equals its own clamp only within 0 to 1; a NaN, as from a rectangle of no size,
    // fails too.
    const bool inside = std::ranges::all_of(mesh.points, [](Vec2 at) { return at == glm::clamp(at, 0.f, 1.f); });
    const bool fits = std::ranges::all_of(
        mesh.indices, [&](int index) { return index >= 0 && std::size_t(index) < mesh.points.size(); });
    if (points.size() % 2 != 0 || mesh.indices.size() % 3 != 0 || !inside || !fits) baked.Fail("the mesh is damaged");
    // Corners worked out as the points are, so that they are the very same floats.
    const auto fraction = [&](glm::ivec2 point) {
        return Vec2((float(point.x) + margin) / drawn.x, (region.y + margin - float(point.y)) / drawn.y);
    };
    for (const auto& [low, high] : BoxesOf(points, mesh.indices)) {
        // Turning y over makes `low` the upper corner, so the two are sorted again below.
        const Vec2 one = fraction(low), other = fraction(high);
        mesh.boxes.push_back({glm::min(one, other), glm::max(one, other)});
    }
    return mesh;
}

}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)), region_{Vec2(0), texture_->size()} {
    resourceName = std::move(name);
    const Vec2 size = region_.size() / pixelsPerUnit;
    // Puts the pivot at the origin: 200 by 100 pixels at 100 a unit, with a centred pivot, run
    // from (-1, -0.5) to (1, 0.5).
    bounds_ = Rect::At(-pivot * size, size);
    outline_.push_back({bounds_.min, {bounds_.max.x, bounds_.min.y}, bounds_.max, {bounds_.min.x, bounds_.max.y}});
}

Sprite::Sprite(Asset<SpriteSheet> owner, const Data& baked)
    : sheet(std::move(owner)), texture_(sheet->page(baked["page"].AsInt())), margin_(baked["margin"].AsFloat()) {
    const Vec2 fromTopLeft = PairAt(baked["region"], 0), size = PairAt(baked["region"], 2);
    // A region 30 from the top and 50 high, in a texture 256 high, starts 256 - 30 - 50 = 176 from
    // the bottom.
    region_ = Rect::At({fromTopLeft.x, float(texture_->height()) - fromTopLeft.y - size.y}, size);
    bounds_ = Rect::At(PairAt(baked["bounds"], 0), PairAt(baked["bounds"], 2));
    const Vec2 leftTop = PairAt(baked["border"], 0), rightBottom = PairAt(baked["border"], 2);
    border_ = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    for (const Data& island : baked["outline"].items()) {
        Polygon& polygon = outline_.emplace_back();
        for (const Data& point : island.items()) polygon.push_back(PairAt(point, 0));
    }
    // Sheets baked before meshes are drawn as whole rectangles.
    if (const Data* mesh = baked.Find("mesh")) mesh_ = MeshFrom(*mesh, region_.size(), margin_);
    if (const Data* mesh = baked.Find("nearMesh")) nearMesh_ = MeshFrom(*mesh, region_.size(), margin_);
}

Asset<Sprite> Sprite::Load(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    // With no slash, both parts are the whole name: the sheet "Logo" can hold the sprite "Logo".
    const auto sheet = Resources::Load<SpriteSheet>(name.substr(0, slash));
    // With no slash, npos + 1 wraps round to 0, which makes this part the whole name.
    const std::optional<Data> baked = sheet ? sheet->Find(name.substr(slash + 1)) : std::nullopt;
    return baked ? std::make_shared<Sprite>(sheet, *baked) : nullptr;
}

Rect Sprite::uv() const {
    const Vec2 size = texture_->size();
    return {region_.min / size, region_.max / size};
}

Bitmap Sprite::CopyPixels() const {
    // The region alone, without the margin that is drawn round it.
    return texture_->CopyPixels(region_.min, region_.size());
}

}
