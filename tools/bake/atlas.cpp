#include "bake/atlas.h"

#include "bake/mesh.h"
#include "bake/outline.h"
#include "bake/packer.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int pageLimit = 4096;
constexpr double pixelsPerUnit = 100;
/// The game shrinks pages to a quarter for small sprites; cells padded and aligned to this keep neighbours apart.
constexpr int padding = 4;

double ToUnits(double svgPixels) {
    return std::round(svgPixels / pixelsPerUnit * 1e5) / 1e5;
}

Json DescribeOutline(const SheetSprite& sprite) {
    Json outline = Json::array();
    for (const Polygon& polygon : TraceOutline(sprite.bitmap)) {
        Json& points = outline.emplace_back(Json::array());
        for (glm::dvec2 pixel : polygon) {
            const glm::dvec2 point = sprite.box.corner + pixel / glm::dvec2(sprite.bitmap.size) * sprite.box.size;
            points.push_back({ToUnits(point.x), ToUnits(-point.y)});
        }
    }
    return outline;
}

/// Absent where the whole rectangle is drawn. Numbers in a text, which loads quicker than a list of them.
Json DescribeMesh(const Mesh& mesh, int reach) {
    std::vector<int> points;
    for (const glm::ivec2& point : mesh.points) points.insert(points.end(), {point.x, point.y});
    return Json{{"reach", reach},
                {"points", fmt::format("{}", fmt::join(points, " "))},
                {"triangles", fmt::format("{}", fmt::join(mesh.triangles, " "))}};
}

/// A closer mesh for the sprite drawn larger than its pixels, where it leaves out a fifth more than the first: a
/// turning light's rays, whose reach at smaller sizes would close the gaps between them.
constexpr double nearSaving = 0.2;

void DescribeMeshes(const SheetSprite& sprite, int margin, Json& described) {
    const Mesh mesh = MeshOver(sprite.bitmap, margin);
    if (!mesh.empty()) described["mesh"] = DescribeMesh(mesh, meshReach);
    const double farCost =
        mesh.empty() ? CostOfWhole(sprite.bitmap, margin, nearPixelsPerTriangle) : CostOf(mesh, nearPixelsPerTriangle);
    const Mesh near = MeshOver(sprite.bitmap, margin, nearMeshReach, nearPixelsPerTriangle);
    if (!near.empty() && CostOf(near, nearPixelsPerTriangle) < (1 - nearSaving) * farCost)
        described["nearMesh"] = DescribeMesh(near, nearMeshReach);
}

Json Describe(const SheetSprite& sprite, int page, glm::ivec2 corner) {
    const auto& [boxCorner, boxSize] = sprite.box;
    const auto [left, top, right, bottom] = sprite.border;
    const int margin = MarginOf(sprite);
    Json described = {
        {"page", page},
        {"region", {corner.x, corner.y, sprite.bitmap.size.x, sprite.bitmap.size.y}},
        {"bounds", {ToUnits(boxCorner.x), ToUnits(-boxCorner.y - boxSize.y), ToUnits(boxSize.x), ToUnits(boxSize.y)}},
        {"border", {ToUnits(left), ToUnits(top), ToUnits(right), ToUnits(bottom)}},
        {"margin", margin},
        {"outline", DescribeOutline(sprite)},
    };
    DescribeMeshes(sprite, margin, described);
    return described;
}

}

int MarginOf(const SheetSprite& sprite) {
    return sprite.boxed ? 0 : padding / 2;
}

std::vector<Output> BuildAtlas(const std::vector<SheetSprite>& sprites, const std::string& name) {
    std::vector<glm::ivec2> cells;
    for (const SheetSprite& sprite : sprites)
        cells.push_back((sprite.bitmap.size + padding - 1) / padding * padding + 2 * padding);
    const Packing packing = Pack(cells, pageLimit);

    std::vector<Bitmap> pages(packing.pageSizes.begin(), packing.pageSizes.end());
    Json index = {{"pages", Json::array()}, {"sprites", Json::object()}};
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto [page, cell] = packing.places[i];
        // Boxed sprites are tiled and stretched, so their edges must stay solid under filtering.
        pages[page].Place(sprites[i].bitmap, cell + padding, sprites[i].boxed ? padding : 0);
        index["sprites"][sprites[i].name] = Describe(sprites[i], page, cell + padding);
    }

    std::vector<Output> outputs;
    for (const Bitmap& page : pages) {
        outputs.push_back({fmt::format("{}.{}.png", name, outputs.size()), page.EncodePng()});
        index["pages"].push_back({{"file", outputs.back().path}, {"size", {page.size.x, page.size.y}}});
    }
    outputs.push_back({name + ".sheet.json", index.dump()});
    return outputs;
}

}
