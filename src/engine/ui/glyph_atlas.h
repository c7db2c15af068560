#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// Packs the pictures of letters onto shelves in shared textures, so that texts are drawn in one batch.
class GlyphAtlas {
public:
    /// Clear pixels round each picture. They are part of its `uv`, so that its edges are filtered smoothly.
    static constexpr int margin = 1;

    struct Place {
        const Texture* texture;
        Rect uv;
    };

    Place Add(const Bitmap& picture);
    int pageCount() const { return static_cast<int>(pages.size()); }

private:
    std::vector<std::unique_ptr<Texture>> pages;
    Size cursor{0};
    int shelfHeight = 0;
};

}
