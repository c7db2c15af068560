/*
 * Draws small SVG sheets into bitmaps and checks their size, placement and pixels, the wording of
 * faults, the outlines traced from them and the packing of rectangles into pages. Most expected
 * sizes rest on one scale: 1.08 pixels per SVG unit at a density of 1.
 */
#include "bake/outline.h"
#include "bake/packer.h"
#include "bake/sheet.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace Bake;

std::vector<SheetSprite> Draw(const std::string& body) {
    return DrawSheet("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n" + body + "</svg>", "a.svg");
}

TEST(BakeSheet, TrimsAroundThePivotWhereverTheSpriteLies) {
    const auto sprites = Draw(R"svg(
        <g id="A"><linearGradient id="red"><stop stop-color="#f00"/></linearGradient><circle r="5"/></g>
        <g id="B" transform="translate(900, 500)" opacity="0.5">
            <rect x="-25" y="-100" width="75" height="100" fill="url(#red)"/>
        </g>)svg");
    const SheetSprite& sprite = sprites.at(1);
    // The 75 x 100 rectangle times 1.08 gives 81 x 108: the bitmap is trimmed to the ink, and
    // neither the translation nor the circle of sprite A adds to it.
    EXPECT_EQ(sprite.bitmap.size, glm::ivec2(81, 108));
    EXPECT_NEAR(sprite.box.corner.x, -25, 0.01);
    EXPECT_NEAR(sprite.box.corner.y, -100, 0.01);
    // Half opacity gives an alpha of 0x80, and the red is multiplied by it, so it is 0x80 too and
    // not 0xff.
    EXPECT_EQ(sprite.bitmap.at(40, 50), 0x80800000u);
}

TEST(BakeSheet, ABoxClipsAndDensityScales) {
    const auto sprites = Draw(R"(<g id="A" data-box="-50 0 100 50" data-density="2">
        <rect width="500" height="500"/></g>)");
    const Bitmap& bitmap = sprites.at(0).bitmap;
    EXPECT_EQ(bitmap.size, glm::ivec2(216, 108));
    // The box starts at x = -50 and the ink at 0, which is 50 * 2 * 1.08 = 108 pixels in. Column
    // 107 is therefore the last empty one.
    EXPECT_EQ(bitmap.alpha(107, 50), 0);
    EXPECT_EQ(bitmap.alpha(215, 107), 255);
}

TEST(BakeSheet, FaultsNameFileAndLine) {
    // Messages are compared by their beginning, so the last case fixes only file and line and
    // leaves the XML parser's wording open. In the size case 9000 units become 9000 * 1.08 = 9720
    // pixels, and 5.4 comes out as 5.
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='A'/>", "a.svg:2: sprite 'A': it draws nothing"},
        {"<g id='A'/>\n<g id='A'/>", "a.svg:3: duplicate id 'A'"},
        {"<g id='A'>\n<circle r='4' fill='url(#gone)'/></g>", "a.svg:3: nothing has the id 'gone'"},
        {"<g id='A' data-box='1 2 3'/>", "a.svg:2: data-box needs 4"},
        {"<g id='A' data-box='0 0 9000 5'/>", "a.svg:2: sprite 'A': 9720 x 5 pixels is too large"},
        {"<g id='A'>", "a.svg:2: "},
    };
    for (const auto& [body, expected] : cases) {
        try {
            Draw(body);
            // Reached only when nothing was thrown, which is a failure for every case here.
            ADD_FAILURE() << body;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
        }
    }
}

TEST(BakeSheet, OutlinesIslandsButNotHolesOrShadows) {
    const auto sprites = Draw(R"(<g id="A">
        <path d="M0 0h100v25h-75v75h-25z"/>
        <path d="M50 50h50v50h-50z M65 65v20h20v-20z"/>
        <rect y="100" width="100" height="15" opacity="0.25"/></g>)");
    // In pixels, 25, 50 and 100 units are 27, 54 and 108. The hole in the square adds no polygon,
    // and the faint strip below y = 108 does not stretch the first one.
    const std::vector<Polygon> expected{{{0, 108}, {27, 108}, {27, 27}, {108, 27}, {108, 0}, {0, 0}},
                                        {{54, 108}, {108, 108}, {108, 54}, {54, 54}}};
    EXPECT_EQ(TraceOutline(sprites.at(0).bitmap), expected);
}

TEST(BakeSheet, PackedRectanglesNeverOverlap) {
    // A fixed seed gives the same sizes on every run.
    std::mt19937 random(1);
    // Wider than the page size of 512 passed below, so the packer has to cope with a sprite that
    // does not fit an ordinary page.
    std::vector<glm::ivec2> sizes{{700, 20}};
    while (sizes.size() < 120) sizes.emplace_back(4 + random() % 150, 4 + random() % 150);
    const Packing packing = Pack(sizes, 512);
    // Random sides run from 4 to 153, about 78.5 on average, so 119 such rectangles fill roughly
    // 2.8 pages of 512 x 512; four leave some room for waste.
    EXPECT_LE(packing.pageSizes.size(), 4u);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [page, corner] = packing.places[i];
        const glm::ivec2 end = corner + sizes[i];
        EXPECT_TRUE(end.x <= packing.pageSizes[page].x && end.y <= packing.pageSizes[page].y);
        // Comparing with earlier rectangles alone meets each pair once. The strict comparisons let
        // neighbours share an edge.
        for (size_t j = 0; j < i; ++j) {
            const glm::ivec2 other = packing.places[j].corner, otherEnd = other + sizes[j];
            EXPECT_FALSE(packing.places[j].page == page && corner.x < otherEnd.x && other.x < end.x &&
                         corner.y < otherEnd.y && other.y < end.y);
        }
    }
}

}
