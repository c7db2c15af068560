/*
 * Checks a grid that records, cell by cell, whether a bitmap is fully opaque, and answers for
 * areas from those cells. One transparent or nearly opaque pixel spoils its whole cell, so an
 * answer may be false for an opaque area but must not be true for one that is not.
 */
#include "engine/graphics/opacity_grid.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(OpacityGrid, AnAreaIsOpaqueOnlyWhenEveryPixelThatItTouchesIs) {
    // 10 x 7, so that the last cells are ragged; one pixel a shade short of opaque, and one clear.
    Bitmap bitmap({10, 7}, Color::white);
    bitmap.SetPixel(5, 2, Color::white.WithAlpha(254.f / 255));
    bitmap.SetPixel(1, 6, Color::clear);
    const OpacityGrid grid(bitmap);
    ASSERT_EQ(grid.cell(), OpacityGrid::finestCell);
    // The area ending at 4.5 misses the pixel at column 5 but touches its cell, so it fails; one
    // ending at 4 does not reach that cell. Parts outside the bitmap are ignored, and reversed or
    // NaN areas are not opaque.
    const std::pair<Rect, bool> cases[] = {
        {{{0, 0}, {4, 4}}, true},  {{{0, 0}, {4.5f, 4}}, false}, {{{8, 4}, {10, 7}}, true}, {{{-5, -5}, {3, 3}}, true},
        {{{9, 0}, {15, 3}}, true}, {{{0, 4}, {2, 5}}, false},    {{{3, 3}, {1, 1}}, false}, {{{0, 0}, {NAN, 2}}, false},
    };
    for (const auto& [area, opaque] : cases)
        EXPECT_EQ(grid.IsOpaque(area), opaque)
            << area.min.x << ", " << area.min.y << " .. " << area.max.x << ", " << area.max.y;
    EXPECT_FALSE(OpacityGrid(Bitmap()).IsOpaque({{0, 0}, {1, 1}}));
}

TEST(OpacityGrid, ALargePictureHasLargerCellsThatStayConservative) {
    Bitmap bitmap({3000, 1700}, Color::white);
    bitmap.SetPixel(1500, 900, Color::clear);
    const OpacityGrid grid(bitmap);
    // Rounds up, so that a partly filled last cell counts too.
    const Size cells = (bitmap.size() + grid.cell() - 1) / grid.cell();
    EXPECT_LE(std::size_t(cells.x) * std::size_t(cells.y), OpacityGrid::mostBits);
    EXPECT_GT(grid.cell(), OpacityGrid::finestCell);
    EXPECT_FALSE(grid.IsOpaque(Rect::At({1490, 890}, {20, 20})));
    EXPECT_FALSE(grid.IsOpaque(Rect::At({1500, 900}, {1, 1})));
    EXPECT_TRUE(grid.IsOpaque(Rect::At({0, 0}, {1000, 800})));
}

// Cells of 4 pixels, 4 across and 3 up, two of them not opaque:
//   y 2:  # . # #
//   y 1:  # # # #
//   y 0:  # # # .
TEST(OpacityGrid, TheLargestOpaqueRectangleIsFoundWithinAnArea) {
    Bitmap bitmap({16, 12}, Color::white);
    bitmap.SetPixel(5, 9, Color::clear);
    bitmap.SetPixel(13, 1, Color::white.WithAlpha(254.f / 255));
    const OpacityGrid grid(bitmap);
    // For the whole bitmap, the left three columns of the lower two rows give 12 * 8 = 96, more
    // than the full middle row's 16 * 4 = 64.
    const std::pair<Rect, Rect> cases[] = {
        {{{0, 0}, {16, 12}}, {{0, 0}, {12, 8}}},
        // A cell that the area only touches counts, but what is found stays within the area.
        {{{-4, -4}, {6, 6}}, {{0, 0}, {6, 6}}},
        {{{9, 5}, {16, 12}}, {{9, 5}, {16, 12}}},
        {{{4, 8}, {8, 12}}, {}},
        {{{13, 0}, {16, 3}}, {}},
        {{{0, 0}, {NAN, 3}}, {}},
    };
    for (const auto& [area, found] : cases) {
        const Rect seen = grid.LargestOpaque(area);
        EXPECT_TRUE(seen.isEmpty() ? found.isEmpty() : seen == found && grid.IsOpaque(seen))
            << area.min.x << ", " << area.min.y << ": " << seen.min.x << ", " << seen.min.y << " .. " << seen.max.x
            << ", " << seen.max.y;
    }
}

}
}
