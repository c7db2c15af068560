/*
 * Reads a colour from hexadecimal text, and gives nothing if the text does not fit.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // The number has to reach the end of the text: "#12g" stops at the g and is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    // Doubles a digit, so that 8 becomes 0x88, which is 136.
    const auto digit = [bits](int shift) { return static_cast<int>(bits >> shift & 0xf) * 0x11; };
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    switch (text.size() - 1) {
    case 3: return FromBytes(digit(8), digit(4), digit(0));
    case 6: return FromBytes(byte(16), byte(8), byte(0));
    case 8: return FromBytes(byte(24), byte(16), byte(8), byte(0));
    default: return std::nullopt;
    }
}

}
