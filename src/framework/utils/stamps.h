#pragma once

#include <chrono>
#include <string>

// What the preferences remember of this installation: when things last happened, and who it is.

namespace Zelk::Utils {

/// Dates are counted in units of 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The stamp names the same instant in any time zone.
void SetCurrentTimeToPref(const std::string& prefKey);

/// Whether more than the delay has gone by since the stamp; `defVal` when it is missing or damaged.
bool HasTimePassed(const std::string& prefKey, Ticks delay, bool defVal = true);
inline bool HasTimePassed(const std::string& prefKey, int days, bool defVal = true) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

/// A random identifier, made once for each installation.
std::string GetUID();

}
