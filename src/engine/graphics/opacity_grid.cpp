#include "engine/graphics/opacity_grid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

OpacityGrid::OpacityGrid(const Bitmap& pixels) : size_(pixels.size()) {
    if (pixels.pixels().empty()) return;
    const auto cellsOf = [&](int cell) { return (size_ + cell - 1) / cell; };
    while (std::size_t(cellsOf(cell_).x) * std::size_t(cellsOf(cell_).y) > mostBits) cell_ *= 2;
    cells = cellsOf(cell_);
    bits.assign((std::size_t(cells.x) * std::size_t(cells.y) + 63) / 64, 0);
    // A band of cells at a time: each cell stays opaque until one of its pixels is not.
    std::vector<bool> band(std::size_t(cells.x));
    for (int y = 0; y < size_.y; ++y) {
        if (y % cell_ == 0) band.assign(band.size(), true);
        const std::span<const Pixel> row = pixels.row(y);
        for (int x = 0; x < cells.x; ++x) {
            if (!band[std::size_t(x)]) continue;
            const std::span<const Pixel> part = row.subspan(std::size_t(x * cell_));
            band[std::size_t(x)] =
                std::ranges::all_of(part.first(std::min<std::size_t>(part.size(), std::size_t(cell_))),
                                    [](const Pixel& pixel) { return pixel.a == 255; });
        }
        if ((y + 1) % cell_ != 0 && y + 1 != size_.y) continue;
        for (int x = 0; x < cells.x; ++x) {
            const std::size_t at = std::size_t(y / cell_) * std::size_t(cells.x) + std::size_t(x);
            if (band[std::size_t(x)]) bits[at / 64] |= std::uint64_t(1) << (at % 64);
        }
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

}
