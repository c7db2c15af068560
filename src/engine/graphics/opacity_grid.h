#pragma once

#include "engine/graphics/bitmap.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Which parts of a picture are fully opaque, in square cells of a few pixels: one bit a cell, set when every pixel in
/// it has alpha 255. What lies under an opaque part need not be drawn.
class OpacityGrid {
public:
    /// Cells are 4 pixels square, the padding of an atlas's sprites, and larger on pages too big to keep that in 16 KB.
    static constexpr int finestCell = 4;
    static constexpr std::size_t mostBits = 128 * 1024;

    OpacityGrid() = default;
    explicit OpacityGrid(const Bitmap& pixels);
    /// A grid to be told of each row of a picture of this size with `AddRow`, in any order.
    explicit OpacityGrid(Size size);

    /// Row `y`, from the bottom: a cell stays opaque until one of its pixels is not.
    void AddRow(int y, std::span<const Pixel> row);

    Size size() const { return size_; }
    int cell() const { return cell_; }
    /// Whether every pixel that `area` reaches, in pixels from the bottom left, is opaque. Beyond the edges a picture
    /// reads as its edge pixels, as it is drawn.
    bool IsOpaque(const Rect& area) const;
    /// The part of `area` in the largest rectangle of opaque cells that it touches, in the same pixels; empty where
    /// there is none.
    Rect LargestOpaque(const Rect& area) const;

private:
    bool CellOpaque(int x, int y) const {
        const std::size_t at = std::size_t(y) * std::size_t(cells.x) + std::size_t(x);
        return (bits[at / 64] >> (at % 64)) & 1;
    }

    Size size_{0};
    Size cells{0};
    int cell_ = finestCell;
    std::vector<std::uint64_t> bits;
};

}
