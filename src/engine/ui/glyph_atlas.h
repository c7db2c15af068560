#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// Packs the pictures of letters onto shelves in shared textures, so that texts are drawn in one batch. A page is only
/// as tall as its shelves, since most runs show a few dozen letters.
class GlyphAtlas {
public:
    /// Clear pixels round each picture. They are part of its `uv`, so that its edges are filtered smoothly.
    static constexpr int margin = 1;

    struct Place {
        const Texture* texture;
        /// In pixels of the page, which grows taller as it fills: its texture coordinates change with it.
        Rect region;
    };

    Place Add(const Bitmap& picture);
    int pageCount() const { return static_cast<int>(pages.size()); }

private:
    std::vector<std::unique_ptr<Texture>> pages;
    Size cursor{0};
    int shelfHeight = 0;
};

}
