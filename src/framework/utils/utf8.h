#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8, and what a reader counts are characters, not bytes.
namespace Zelk::Utils {

/// Bytes that are not UTF-8, such as a character cut in two at the edge of a window, become U+FFFD.
std::string DecodeUtf8(std::string_view bytes);
/// The number of characters, counting each broken byte as one.
std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, never ending inside one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// Longer than `limit` characters: the first `keep` of them and "...".
std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep);

}
