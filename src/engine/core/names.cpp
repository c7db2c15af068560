/*
 * Turns compiler-made text into readable names, for types by demangling and for enumerators by
 * cutting up a function's spelling. The enum templates in the header search the list that
 * `ReadSpelling` returns.
 */
#include "engine/core/names.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`; on failure it returns null and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();

    constexpr std::string_view unnamed = "(anonymous namespace)::";
    for (std::size_t at; (at = name.find(unnamed)) != name.npos;) name.erase(at, unnamed.size());
    for (std::size_t at; (at = name.find("::")) != name.npos;) name.erase(at, 1)[at] = '.';
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first `<` ignores dots in template arguments: "A.Box<B.C>" gives
    // "Box<B.C>". Without a dot, `npos + 1` wraps to 0 and keeps the whole name.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When every character is trimmed, the minimum empties the text, and `npos + 1` below is then
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// The spelling ends in "Values = {(Fruit)-1, Fruit::Cherry, Fruit::Pear, (Fruit)2, ...}]".
std::vector<Enumerator> Detail::ReadSpelling(std::string_view spelling) {
    spelling = spelling.substr(0, spelling.size() - 2);
    spelling.remove_prefix(spelling.find("= ") + 3);

    std::vector<Enumerator> found;
    // Items carry no usable number, so the count must follow the order in which `Enumerators`
    // lists the values.
    for (int value = lowestEnumerator; value < lowestEnumerator + enumeratorSpan; ++value) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        // "Fruit::Cherry" is cut at the colon and kept as "Cherry"; "(Fruit)2" is cut at the
        // bracket and skipped.
        const std::size_t cut = item.find_last_of(":)");
        if (cut == item.npos || item[cut] == ':') found.push_back({value, std::string(item.substr(cut + 1))});
        spelling.remove_prefix(std::min(spelling.size(), item.size() + 2));
    }
    return found;
}

}
