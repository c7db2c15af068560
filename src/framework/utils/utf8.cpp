/*
 * Walks UTF-8 text one character at a time, checking each sequence before stepping over it.
 * Decoding, counting and cutting share the same check, so they agree on where characters begin and
 * on a broken byte being one character.
 */
#include "framework/utils/utf8.h"

namespace Zelk::Utils {

namespace {

/// The length of the well-formed character at the start, or 0.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) return 1;
    // Leads 0xc0 and 0xc1 could only begin overlong forms, and those above 0xf4 only codes past
    // U+10FFFF, so they fall through to 0.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, least = 0x10000;
    else
        return 0;
    if (at + length > text.size()) return 0;
    // The shift leaves the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
    // Thus c3 a9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // `least` rejects overlong forms, such as e0 80 80 for zero; surrogates are not characters
    // either.
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

/// Broken bytes count as one character each.
std::size_t StepAt(std::string_view text, std::size_t at) {
    const std::size_t length = CharacterAt(text, at);
    return length == 0 ? 1 : length;
}

}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = CharacterAt(bytes, at);
        if (length == 0) {
            text += "\xef\xbf\xbd";
            // Only one byte is skipped, so a good character right after a broken lead survives.
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += StepAt(text, at)) ++count;
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) at += StepAt(text, at);
    return text.substr(0, at);
}

std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep) {
    if (CharacterCount(text) <= limit) return std::string(text);
    // With a limit of 5 and `keep` 3, "abcdef" becomes "abc...".
    return std::string(FirstCharacters(text, keep)) + "...";
}

}
