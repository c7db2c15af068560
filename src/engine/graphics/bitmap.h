#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color color() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. As everywhere in the engine, row 0 is at the bottom and alpha is not multiplied in.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Color fill = Color::clear);

    /// Reads PNG or JPEG bytes; throws `DataError` on anything else.
    static Bitmap Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    Size size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

    /// Clear outside the bitmap.
    Color GetPixel(int x, int y) const { return Contains(x, y) ? row(y)[x].color() : Color::clear; }
    /// Does nothing outside the bitmap.
    void SetPixel(int x, int y, Color color);

    std::span<Pixel> row(int y) { return std::span(pixels_).subspan(std::size_t(y) * size_.x, size_.x); }
    std::span<const Pixel> row(int y) const { return std::span(pixels_).subspan(std::size_t(y) * size_.x, size_.x); }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    Bitmap Cropped(Size corner, Size size) const;
    /// Stretched to another size, with bilinear filtering.
    Bitmap Resized(Size size) const;
    /// For passing pixels to and from libraries that count rows from the top.
    void FlipRows();

private:
    Size size_{0};
    std::vector<Pixel> pixels_;
};

}
