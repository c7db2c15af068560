#pragma once

#include "engine/graphics/texture.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Engine {

/// One weight of the game's typeface. Lengths are in ems: multiples of the font size. It needs no window.
class Font {
public:
    /// A letter's picture in the glyph atlas, and where that lies from the pen on the baseline.
    struct Glyph {
        const Texture* texture = nullptr; ///< Null for a blank.
        Rect uv;
        Rect bounds;
    };

    static Font& Get(bool bold);

    /// How far the pen moves; the same at every size, so that a text breaks alike on every screen.
    float Advance(char32_t letter);
    /// The letter as it is best drawn `pixels` large, or with `outline` above 0 a rim of that width round it.
    Glyph Render(char32_t letter, float pixels, float outline = 0);

    /// Between frames: starts the atlas afresh once it has grown large with sizes that are no longer shown.
    static void TrimAtlas();

private:
    struct Face;
    using GlyphKey = std::tuple<char32_t, int, int>;

    explicit Font(const std::string& path);
    Glyph Rasterize(char32_t letter, int size, int outline);

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
    /// With `uv` in pixels of their page, which grows as it fills.
    std::map<GlyphKey, Glyph> glyphs;
};

}
