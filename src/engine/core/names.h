#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// A type's name as content spells it: "Pelkor.MiniGame11.LeafController".
std::string TypeName(const std::type_info& type);
/// The same without its namespaces: "LeafController".
std::string ShortTypeName(const std::type_info& type);

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Lowers ASCII letters; other characters stay.
std::string ToLower(std::string_view text);
/// Without those characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// One named value of an enumeration.
struct Enumerator {
    int value;
    std::string name;
};

namespace Detail {

constexpr int lowestEnumerator = -1;
constexpr int enumeratorSpan = 129;

/// The compiler writes a value that has a name by its name, and any other as a cast.
template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ReadSpelling(std::string_view spelling);

}

/// The named values of an `enum class`, in ascending order. Values from -1 to 127 are found.
template <class Enum>
std::span<const Enumerator> Enumerators() {
    static const auto all = []<int... I>(std::integer_sequence<int, I...>) {
        return Detail::ReadSpelling(Detail::Spell<static_cast<Enum>(Detail::lowestEnumerator + I)...>());
    }
    (std::make_integer_sequence<int, Detail::enumeratorSpan>());
    return all;
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const Enumerator& each : Enumerators<Enum>())
        if (each.value == static_cast<int>(value)) return each.name;
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
    for (const Enumerator& each : Enumerators<Enum>())
        if (ignoreCase ? EqualsIgnoringCase(each.name, name) : each.name == name) return static_cast<Enum>(each.value);
    return std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const Enumerator& each : Enumerators<Enum>()) values.push_back(static_cast<Enum>(each.value));
    return values;
}

}
