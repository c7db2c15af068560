/*
 * Holds a colour as four floats, with arithmetic that works on each part alone. Nothing is
 * clamped, so sums and products may leave the range from 0 to 1 and differences may fall below it.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Red, green, blue and alpha from 0 to 1; alpha is not multiplied in. White unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    // Divides by 255, so 255 becomes 1 and 51 becomes 0.2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: white times 0.5 is a half transparent gray. WithAlpha puts back the
    // alpha that is wanted.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

// Defined out here because Color is not a complete type inside its own braces; `inline` lets many
// sources include the header.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};

}
