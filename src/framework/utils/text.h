#pragma once

#include "engine/core/names.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

namespace Zelk::Utils {

/// By name, in any letter case.
template <class Enum>
Enum ToEnum(std::string_view value, Enum defaultValue) {
    return Engine::ParseEnum<Enum>(value, true).value_or(defaultValue);
}

/// Adds the value's name.
template <class Enum>
void Add(std::set<std::string>& names, Enum value) {
    names.insert(Engine::EnumName(value));
}

/// Nothing unless the whole text is a number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// One numbered line for each item.
std::string EnumerableToString(const auto& sequence) {
    std::string text;
    int index = 0;
    for (const auto& item : sequence) text += fmt::format("{}:\t{}\n", index++, item);
    return text;
}

/// The count, and then a line for each item of a list or each entry of a map.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", std::size(collection));
    if constexpr (requires { typename Collection::mapped_type; })
        for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    else
        text += EnumerableToString(collection);
    return text;
}

/// Removes numeric character references, such as "&#38;", without decoding them.
std::string UnencodeHtml(std::string text);

/// 32 hexadecimal digits in lower case.
std::string Md5Sum(std::string_view text);

}
