/*
 * Keeps pixels premultiplied while they are drawn, trimmed and copied, and divides the colour by
 * alpha only in EncodePng, on a copy, as PNG stores straight alpha.
 */
#include "bake/bitmap.h"

#include <algorithm>
#include <glm/common.hpp>
#include <png.h>
#include <stdexcept>

namespace Bake {
namespace {

uint32_t Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap keeps a channel above its alpha from spilling into the next one.
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}

Painter Bitmap::Paint() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    Painter painter(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives until the painter is destroyed.
    cairo_surface_destroy(surface);
    return painter;
}

glm::ivec2 Bitmap::Trim() {
    // Starting values that any inked pixel replaces. With none, last - first + 1 is negative and
    // is clamped to size 0.
    glm::ivec2 first = size, last(-1);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (alpha(x, y) > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
    Bitmap inked(glm::max(last - first + 1, 0));
    for (int y = 0; y < inked.size.y; ++y) std::copy_n(&at(first.x, first.y + y), inked.size.x, &inked.at(0, y));
    *this = std::move(inked);
    return first;
}

// Clamping makes x from -extrude to -1 read column 0. `at` checks no bounds, so the target needs
// `extrude` pixels of room on each side.
void Bitmap::Place(const Bitmap& source, glm::ivec2 corner, int extrude) {
    for (int y = -extrude; y < source.size.y + extrude; ++y)
        for (int x = -extrude; x < source.size.x + extrude; ++x)
            at(corner.x + x, corner.y + y) =
                source.at(std::clamp(x, 0, source.size.x - 1), std::clamp(y, 0, source.size.y - 1));
}

std::string Bitmap::EncodePng() const {
    std::vector<uint32_t> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Unpremultiplied);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST; // Quick to write and to load matters more here than small.
    // An upper bound; the write sets `length` to the bytes really used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(length);
    return bytes;
}

}
