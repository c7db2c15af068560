#include "engine/ui/font.h"

#include "engine/platform/library.h"
#include "engine/scene/resources.h"
#include "engine/ui/glyph_atlas.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr int measuringSize = 1000;
constexpr int smallestSize = 8;
constexpr int largestSize = 320;
constexpr int pagesKept = 2;

/// The font library, loaded at the first text: most scenes show none, and it and the shaping, glyph and utility
/// libraries that it needs would hold a megabyte from every start. It is never unloaded.
struct Ttf {
    static const Ttf* Get() {
        static const Ttf* loaded = Load();
        return loaded;
    }

    decltype(&TTF_Init) init;
    decltype(&TTF_OpenFontRW) openFontRW;
    decltype(&TTF_SetFontHinting) setFontHinting;
    decltype(&TTF_SetFontOutline) setFontOutline;
    decltype(&TTF_SetFontSize) setFontSize;
    decltype(&TTF_GlyphMetrics32) glyphMetrics32;
    decltype(&TTF_FontAscent) fontAscent;
    decltype(&TTF_RenderGlyph32_Blended) renderGlyph32Blended;

private:
    static const Ttf* Load() {
        LateLibrary library("libSDL2_ttf-2.0.so.0", "No text can be shown");
        if (!library.loaded()) return nullptr;
        static Ttf ttf;
        library.Find(ttf.init, "TTF_Init");
        library.Find(ttf.openFontRW, "TTF_OpenFontRW");
        library.Find(ttf.setFontHinting, "TTF_SetFontHinting");
        library.Find(ttf.setFontOutline, "TTF_SetFontOutline");
        library.Find(ttf.setFontSize, "TTF_SetFontSize");
        library.Find(ttf.glyphMetrics32, "TTF_GlyphMetrics32");
        library.Find(ttf.fontAscent, "TTF_FontAscent");
        library.Find(ttf.renderGlyph32Blended, "TTF_RenderGlyph32_Blended");
        return library.Complete("the font library") ? &ttf : nullptr;
    }
};

GlyphAtlas& Atlas() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

/// Sizes go in steps, so that a growing text does not fill the atlas. Small letters are rendered larger than they
/// are shown, which keeps them sharp wherever they fall between pixels.
int SizeToRender(float pixels) {
    constexpr float stepsPerDoubling = 3;
    const float wanted = std::clamp<float>(pixels * (pixels < 64 ? 1.6f : 1.1f), smallestSize, largestSize);
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * stepsPerDoubling) / stepsPerDoubling));
}

/// White pixels with the surface's alpha, and the box round those that are not clear.
std::pair<Bitmap, Rect> ReadInk(const SDL_Surface& surface) {
    Bitmap bitmap({surface.w, surface.h});
    Rect ink{Vec2(bitmap.size()), Vec2(0)};
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
            bitmap.row(y)[x] = {255, 255, 255, alpha};
            if (alpha > 0) ink = ink.Union(Rect::At(Vec2(x, y), Vec2(1)));
        }
    }
    return {std::move(bitmap), ink};
}

}

struct Font::Face {
    std::string file; ///< When the font lies in no folder: the library reads from it for as long as the font is open.
    TTF_Font* font = nullptr;

    /// Loaded before any face is open.
    const Ttf* ttf = Ttf::Get();

    TTF_Font* AtSize(int size) const {
        ttf->setFontOutline(font, 0);
        ttf->setFontSize(font, size);
        return font;
    }
};

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
    // From a folder the library reads the file as it needs it, rather than all of its megabyte held in memory.
    SDL_RWops* source = nullptr;
    if (const auto file = Resources::FileOf(path)) {
        source = SDL_RWFromFile(file->c_str(), "rb");
    } else {
        face->file = Resources::Read(path).value_or("");
        if (!face->file.empty()) source = SDL_RWFromConstMem(face->file.data(), int(face->file.size()));
    }
    const Ttf* const ttf = face->ttf;
    if (source && ttf && ttf->init() == 0)
        face->font = ttf->openFontRW(source, 1, measuringSize);
    else if (source)
        SDL_RWclose(source);
    if (!face->font) throw DataError(fmt::format("{}: cannot open the font", path));
    ttf->setFontHinting(face->font, TTF_HINTING_NONE);
}

// Both stay open for the whole run.
Font& Font::Get(bool bold) {
    static auto* regular = new Font("fonts/Andika-Regular.ttf");
    static auto* heavy = new Font("fonts/Andika-Bold.ttf");
    return bold ? *heavy : *regular;
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        face->ttf->glyphMetrics32(face->AtSize(measuringSize), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / measuringSize;
    }
    return entry->second;
}

Font::Glyph Font::Render(char32_t letter, float pixels, float outline) {
    const int size = SizeToRender(pixels);
    const int rim = outline > 0 ? std::clamp(RoundToInt(outline * size), 1, size / 2) : 0;
    const auto [entry, isNew] = glyphs.try_emplace({letter, size, rim});
    if (isNew) entry->second = Rasterize(letter, size, rim);
    // Kept in pixels of its page, which may have grown since.
    Glyph glyph = entry->second;
    if (glyph.texture)
        glyph.uv = {glyph.uv.min / Vec2(glyph.texture->size()), glyph.uv.max / Vec2(glyph.texture->size())};
    return glyph;
}

void Font::TrimAtlas() {
    if (Atlas().pageCount() <= pagesKept) return;
    Atlas() = {};
    for (bool bold : {false, true}) Get(bold).glyphs.clear();
}

Font::Glyph Font::Rasterize(char32_t letter, int size, int outline) {
    TTF_Font* font = face->AtSize(size);
    int left = 0, top = 0;
    const Ttf& ttf = *face->ttf;
    ttf.glyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = ttf.fontAscent(font);

    ttf.setFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        ttf.renderGlyph32Blended(font, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    const auto [bitmap, ink] = ReadInk(*surface);
    if (ink.isEmpty()) return {};

    const Vec2 pen(std::max(-left, 0) + outline, surface->h - std::max(ascent, top) - outline);
    const GlyphAtlas::Place place = Atlas().Add(bitmap.Cropped(ink.min, ink.size()));
    const float margin = GlyphAtlas::margin;
    return {
        place.texture, place.region, {(ink.min - pen - margin) / float(size), (ink.max - pen + margin) / float(size)}};
}

}
