#include "engine/graphics/opacity_grid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

OpacityGrid::OpacityGrid(const Bitmap& pixels) : OpacityGrid(pixels.size()) {
    for (int y = 0; y < pixels.height(); ++y) AddRow(y, pixels.row(y));
}

OpacityGrid::OpacityGrid(Size size) : size_(size) {
    if (size_.x <= 0 || size_.y <= 0) return;
    const auto cellsOf = [&](int cell) { return (size_ + cell - 1) / cell; };
    while (std::size_t(cellsOf(cell_).x) * std::size_t(cellsOf(cell_).y) > mostBits) cell_ *= 2;
    cells = cellsOf(cell_);
    // Every cell is opaque until a row says otherwise.
    bits.assign((std::size_t(cells.x) * std::size_t(cells.y) + 63) / 64, ~std::uint64_t(0));
}

void OpacityGrid::AddRow(int y, std::span<const Pixel> row) {
    if (bits.empty() || y < 0 || y >= size_.y) return;
    for (int x = 0; x < cells.x; ++x) {
        const std::size_t at = std::size_t(y / cell_) * std::size_t(cells.x) + std::size_t(x);
        if (!CellOpaque(x, y / cell_)) continue;
        const std::span<const Pixel> part = row.subspan(std::min(row.size(), std::size_t(x * cell_)));
        if (!std::ranges::all_of(part.first(std::min<std::size_t>(part.size(), std::size_t(cell_))),
                                 [](const Pixel& pixel) { return pixel.a == 255; }))
            bits[at / 64] &= ~(std::uint64_t(1) << (at % 64));
    }
}

bool OpacityGrid::IsOpaque(const Rect& area) const {
    if (bits.empty() || !std::isfinite(area.min.x + area.min.y + area.max.x + area.max.y)) return false;
    if (area.max.x < area.min.x || area.max.y < area.min.y) return false;
    // The pixels that the area touches, held to the picture as its edges repeat beyond it.
    const Vec2 highest = Vec2(size_ - 1);
    const Size first(glm::clamp(glm::floor(area.min), Vec2(0), highest));
    const Size last(glm::clamp(glm::ceil(area.max) - 1.f, Vec2(0), highest));
    for (int y = first.y / cell_; y <= last.y / cell_; ++y)
        for (int x = first.x / cell_; x <= last.x / cell_; ++x)
            if (!CellOpaque(x, y)) return false;
    return true;
}

Rect OpacityGrid::LargestOpaque(const Rect& area) const {
    if (bits.empty() || !std::isfinite(area.min.x + area.min.y + area.max.x + area.max.y)) return {};
    // The cells that the area touches; what is found is then held to the area.
    const Size first = glm::max(Size(glm::floor(area.min / float(cell_))), Size(0));
    const Size end = glm::min(Size(glm::ceil(area.max / float(cell_))), cells);
    if (end.x <= first.x || end.y <= first.y) return {};
    // Row by row, how far up each column has been opaque; the largest rectangle under that skyline ends on this row.
    std::vector<int> heights(std::size_t(end.x - first.x), 0);
    std::vector<int> rising;
    int bestArea = 0;
    Rect best;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            int& height = heights[std::size_t(x - first.x)];
            height = CellOpaque(x, y) ? height + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= end.x - first.x; ++x) {
            const int height = x < end.x - first.x ? heights[std::size_t(x)] : 0;
            while (!rising.empty() && heights[std::size_t(rising.back())] >= height) {
                const int top = heights[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (top * (x - left) > bestArea) {
                    bestArea = top * (x - left);
                    best = {Vec2(float(first.x + left), float(y + 1 - top)) * float(cell_),
                            Vec2(float(first.x + x), float(y + 1)) * float(cell_)};
                }
            }
            rising.push_back(x);
        }
    }
    // The last cells may reach past the picture's edge.
    return bestArea > 0 ? best.Intersection(area).Intersection(Rect{Vec2(0), Vec2(size_)}) : Rect{};
}

}
