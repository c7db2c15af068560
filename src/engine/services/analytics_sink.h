#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// The analytics service: it keeps the events on the device, as lines of JSON in a file of bounded size in the game's
/// folder, and sends nothing anywhere.
class AnalyticsSink {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    static constexpr const char* screenViewEvent = "screen_view";
    static constexpr const char* screenClassParameter = "screen_class";
    static constexpr const char* screenNameParameter = "screen_name";
    /// Once the file would pass this, its oldest lines go.
    static constexpr std::size_t fileLimit = 64 * 1024;

    static void LogEvent(const std::string& name) { LogEvent(name, {}); }
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    /// Raised for every event as it is written.
    static inline Event<const std::string&, const std::vector<Parameter>&> OnLogged;

    static std::filesystem::path file();
};

}
