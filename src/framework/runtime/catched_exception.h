#pragma once

#include <stdexcept>
#include <string_view>

namespace Zelk {

/// An error that was caught and handled, worded for the log: the prefix, the error's type and its message.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    static void Log(std::string_view prefix, const std::exception& e);
};

namespace Utils {

/// How the framework reports an error that it caught before it carries on.
inline void LogException(const std::exception& e, std::string_view prefix = "") {
    CatchedException::Log(prefix, e);
}

/// Makes the call and reports what it throws. Answers whether it threw nothing.
bool Try(std::string_view prefix, auto&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogException(e, prefix);
        return false;
    }
}

}

}
