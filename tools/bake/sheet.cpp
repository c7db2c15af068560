/*
 * Renders each sprite of a sheet through librsvg into its own bitmap. A sprite with a given box is
 * drawn straight into it; any other is measured, drawn with room to spare and trimmed to its ink.
 * In both cases the sprite is first isolated into an SVG document of its own, and the box that is
 * returned stays relative to its pivot.
 */
#include "bake/sheet.h"

#include "bake/sheet_source.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <librsvg/rsvg.h>

namespace Bake {
namespace {

/// With its padding, the largest sprite still fits a texture of 8192.
constexpr int maxSpritePixels = 8000;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: the message is copied out before the error is freed.
void ThrowIf(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Handle Open(const std::string& svg) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    ThrowIf(error);
    return handle;
}

// The viewport is the whole bitmap and the isolated document ignores its aspect ratio, so `box` is
// stretched to fill `pixels` exactly. The size is checked before the bitmap is made.
Bitmap Draw(const SheetSource& sheet, const SpriteSource& sprite, const Box& box, glm::ivec2 pixels) {
    if (pixels.x > maxSpritePixels || pixels.y > maxSpritePixels)
        throw std::runtime_error(
            fmt::format("{} x {} pixels is too large; lower its data-density", pixels.x, pixels.y));
    Bitmap bitmap(pixels);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    GError* error = nullptr;
    rsvg_handle_render_document(Open(sheet.Isolate(sprite, box)).get(), bitmap.Paint().get(), &viewport, &error);
    ThrowIf(error);
    return bitmap;
}

/// A box that surely holds all the ink. Measuring knows nothing of blurs, so a sprite with a filter gets more room.
Box Measure(const SheetSource& sheet, const SpriteSource& sprite) {
    // A view of 100 x 100 in a viewport of the same size keeps the scale at 1, and its corner at
    // the pivot makes the measured ink relative to that.
    const std::string svg = sheet.Isolate(sprite, {{0, 0}, {100, 100}});
    const RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(svg).get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIf(error);
    // Any mention of a filter in the isolated text counts. Too much room costs only drawing time,
    // as it is trimmed later.
    const double margin = svg.find("filter") == std::string::npos ? 4 : 100;
    return {glm::dvec2(ink.x, ink.y) - margin, glm::dvec2(ink.width, ink.height) + 2 * margin};
}

SheetSprite DrawSprite(const SheetSource& sheet, const SpriteSource& source) {
    const double density = normalDensity * source.density;
    SheetSprite sprite;
    sprite.name = source.name;
    sprite.border = source.border;
    sprite.boxed = source.box.has_value();
    if (source.box) {
        sprite.box = *source.box;
        sprite.bitmap = Draw(sheet, source, sprite.box, glm::max(glm::round(sprite.box.size * density), 1.0));
    } else {
        const Box room = Measure(sheet, source);
        // Snaps the room outwards to whole pixels counted from the pivot. At a density of 1.08,
        // -10 to 30 becomes pixels -11 to 33, so 44 are drawn, unstretched.
        const glm::dvec2 first = glm::floor(room.corner * density);
        const glm::dvec2 pixels = glm::ceil((room.corner + room.size) * density) - first;
        sprite.bitmap = Draw(sheet, source, {first / density, pixels / density}, pixels);
        // Trim changes the bitmap's size, so the box is computed after it.
        const glm::dvec2 inkCorner = first + glm::dvec2(sprite.bitmap.Trim());
        if (sprite.bitmap.pixels.empty()) throw std::runtime_error("it draws nothing; a blank sprite needs a data-box");
        sprite.box = {inkCorner / density, glm::dvec2(sprite.bitmap.size) / density};
    }
    const auto [left, top, right, bottom] = sprite.border;
    // One px of slack is allowed: on a box 100 wide, insets of 50 and 51 pass.
    if (left + right > sprite.box.size.x + 1 || top + bottom > sprite.box.size.y + 1)
        throw std::runtime_error("its data-border is wider than the sprite");
    return sprite;
}

}

std::vector<SheetSprite> DrawSheet(const std::string& svg, const std::string& fileName) {
    // Stays outside the try below, since its errors already begin with the file and line.
    const SheetSource sheet(svg, fileName);
    std::vector<SheetSprite> sprites;
    for (const SpriteSource& source : sheet.sprites()) {
        try {
            sprites.push_back(DrawSprite(sheet, source));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: sprite '{}': {}", fileName, source.line, source.name, error.what()));
        }
    }
    return sprites;
}

}
