/*
 * Copies pictures side by side onto a shelf, starts a new shelf above a full one, and a new page
 * when the last has no height left. The cursor and shelf height describe the last page only, so
 * earlier pages receive nothing more.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace Engine {

namespace {

constexpr int pageSide = 1024;
constexpr int shortestPage = 64;

}

GlyphAtlas::Place GlyphAtlas::Add(const Bitmap& picture) {
    const Size room = picture.size() + 2 * margin;
    // A picture that cannot fit even an empty page gets a null texture and takes no room.
    if (glm::any(glm::greaterThan(room, Size(pageSide)))) return {nullptr, {}};

    // The next shelf starts above the tallest picture of this one: after heights of 20 and 30 it
    // moves up by 30.
    if (cursor.x + room.x > pageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || cursor.y + room.y > pageSide) {
        pages.push_back(std::make_unique<Texture>(Bitmap(Size(pageSide, shortestPage))));
        cursor = Size(0);
        shelfHeight = 0;
    }
    // A page grows by doubling; what it holds keeps its place, from the bottom row up.
    if (const int height = pages.back()->height(); cursor.y + room.y > height) {
        // A shelf that must reach row 80 takes a page of 64 to 128.
        int taller = height;
        while (cursor.y + room.y > taller) taller *= 2;
        Bitmap grown(Size(pageSide, std::min(taller, pageSide)));
        const Bitmap& held = pages.back()->pixels();
        for (int y = 0; y < held.height(); ++y) std::ranges::copy(held.row(y), grown.row(y).begin());
        pages.back()->EditPixels() = std::move(grown);
    }

    Bitmap& page = pages.back()->EditPixels();
    for (int y = 0; y < picture.height(); ++y)
        std::ranges::copy(picture.row(y), page.row(cursor.y + margin + y).begin() + cursor.x + margin);

    // The region takes in the margin, so whoever draws it must widen the quad by as much, as
    // `Font::Rasterize` does.
    const Rect region = Rect::At(Vec2(cursor), Vec2(room));
    cursor.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    return {pages.back().get(), region};
}

}
