#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace Engine {

namespace {

constexpr int pageSide = 1024;

}

GlyphAtlas::Place GlyphAtlas::Add(const Bitmap& picture) {
    const Size room = picture.size() + 2 * margin;
    if (glm::any(glm::greaterThan(room, Size(pageSide)))) return {nullptr, {}};

    if (cursor.x + room.x > pageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || cursor.y + room.y > pageSide) {
        pages.push_back(std::make_unique<Texture>(Bitmap(Size(pageSide))));
        cursor = Size(0);
        shelfHeight = 0;
    }

    Bitmap& page = pages.back()->EditPixels();
    for (int y = 0; y < picture.height(); ++y)
        std::ranges::copy(picture.row(y), page.row(cursor.y + margin + y).begin() + cursor.x + margin);

    const Rect uv = Rect::At(Vec2(cursor) / float(pageSide), Vec2(room) / float(pageSide));
    cursor.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    return {pages.back().get(), uv};
}

}
