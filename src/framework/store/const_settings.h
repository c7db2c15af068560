#pragma once

#include <cstdint>
#include <string_view>

namespace Zelk {

/// Facts about the application as the stores know it.
class ConstSettings {
public:
    /// That of the application's own version.
    static std::uint32_t GetVersionNumber();
    /// All the digits as one number: "1.2.3" is 123. With none, or too many, it is 1.
    static std::uint32_t GetVersionNumber(std::string_view version_str);
};

}
