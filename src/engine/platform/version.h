#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace Engine {

/// A dotted version that compares by number, major first: 1.9.5 < 1.10 = 1.10.0.
class Version {
public:
    /// Nothing unless the text is two to four whole numbers joined by full stops.
    static std::optional<Version> Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    std::array<unsigned, 4> numbers{};
};

}
