#pragma once

#include <cairo.h>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Bake {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo keeps them: premultiplied ARGB words, top row first.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(size_t(size.x) * size.y) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }

    /// A cairo context that draws into these pixels; it must not outlive them.
    Painter Paint();

    /// Cuts the empty edges off and returns where the rest began. A blank bitmap ends up with size 0.
    glm::ivec2 Trim();

    /// Copies `source` in, repeating its outermost pixels `extrude` times all round.
    void Place(const Bitmap& source, glm::ivec2 corner, int extrude);

    std::string EncodePng() const;
};

}
