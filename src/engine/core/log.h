#pragma once

#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, const std::string& message);

    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// Logs the exception's type and message as an error, after the place where it was caught if one is given.
    static void Exception(const std::exception& exception, std::string_view place = {});

    /// Hears every entry.
    static Event<LogLevel, const std::string&>& OnEntry();

    /// While an error is being heard: the calls that led to it, innermost first, at most the given number, as
    /// "function (at file:line)" where the program knows the line. Empty for other entries.
    static std::vector<std::string> StackTrace(size_t most);

    /// Whether entries are also printed on the standard error stream, as they are at first.
    static void SetEcho(bool echo);
};

/// Runs game code for the engine: an exception is logged and goes no further. Answers whether there was none.
bool Guarded(auto&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}
