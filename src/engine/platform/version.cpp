/*
 * Reads a dotted version in one pass, a number and its full stop at a time.
 */
#include "engine/platform/version.h"

#include <charconv>

namespace Engine {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::size_t index = 0; index < version.numbers.size(); ++index) {
        const auto [rest, error] = std::from_chars(next, end, version.numbers[index]);
        if (error != std::errc()) break;
        // 1.10 ends here with its last two numbers left at 0; 1 alone fails.
        if (rest == end && index > 0) return version;
        if (rest == end || *rest != '.') break;
        next = rest + 1;
    }
    return std::nullopt;
}

}
