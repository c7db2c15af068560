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
    const Size cells = (bitmap.size() + grid.cell() - 1) / grid.cell();
    EXPECT_LE(std::size_t(cells.x) * std::size_t(cells.y), OpacityGrid::mostBits);
    EXPECT_GT(grid.cell(), OpacityGrid::finestCell);
    EXPECT_FALSE(grid.IsOpaque(Rect::At({1490, 890}, {20, 20})));
    EXPECT_FALSE(grid.IsOpaque(Rect::At({1500, 900}, {1, 1})));
    EXPECT_TRUE(grid.IsOpaque(Rect::At({0, 0}, {1000, 800})));
}

}
}
