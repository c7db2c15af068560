/*
 * Holds four-byte pixels in one array, row after row, and crops, scales and flips them. Single
 * pixels are read and written through a bounds check, while `row` makes none, so its callers check
 * first. Cropping and resizing fill new bitmaps that start clear; flipping works in place.
 */
#include "engine/graphics/bitmap.h"

namespace Engine {

Pixel Pixel::From(Color color) {
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5, so 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Size size, Color fill)
    : size_(glm::max(size, 0)), pixels_(std::size_t(size_.x) * size_.y, Pixel::From(fill)) {}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (Contains(x, y)) row(y)[x] = Pixel::From(color);
}

Bitmap Bitmap::Cropped(Size corner, Size size) const {
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (Contains(corner.x + x, corner.y + y)) part.row(y)[x] = row(corner.y + y)[corner.x + x];
    return part;
}

Bitmap Bitmap::Resized(Size size) const {
    // Colours are weighted by alpha, or clear neighbours would darken the edges.
    const auto weighted = [this](Size at) {
        const Color color = GetPixel(std::clamp(at.x, 0, size_.x - 1), std::clamp(at.y, 0, size_.y - 1));
        return (color * color.a).WithAlpha(color.a);
    };
    Bitmap resized(size);
    if (pixels_.empty()) return resized;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Matches pixel centres, not corners: from 4 wide to 2, x = 0 gives 0.5 * 4 / 2 - 0.5
            // = 0.5, halfway between source pixels 0 and 1.
            const Vec2 source = (Vec2(x, y) + 0.5f) * Vec2(size_) / Vec2(size) - 0.5f;
            const Size first = glm::floor(source);
            const Vec2 share = source - Vec2(first);
            const Color mixed = Lerp(Lerp(weighted(first), weighted(first + Size(1, 0)), share.x),
                                     Lerp(weighted(first + Size(0, 1)), weighted(first + 1), share.x), share.y);
            // Divides the alpha weighting out again; at zero alpha the pixel just stays clear.
            if (mixed.a > 0) resized.SetPixel(x, y, (mixed * (1 / mixed.a)).WithAlpha(mixed.a));
        }
    return resized;
}

void Bitmap::FlipRows() {
    for (int y = 0; y < size_.y / 2; ++y) std::ranges::swap_ranges(row(y), row(size_.y - 1 - y));
}

}
