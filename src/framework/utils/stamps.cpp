#include "framework/utils/stamps.h"

#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/utils/text.h"

namespace Zelk::Utils {

using Engine::Preferences;
using Engine::WallClock;

namespace {

// A stamp is a 64-bit number: ticks since the year 1 began in the low 62 bits, and a top bit that is set when they
// are UTC and stand for a local time.
constexpr std::int64_t localMark = std::numeric_limits<std::int64_t>::min();
constexpr Ticks tickSpan{std::int64_t(1) << 62};
constexpr Ticks systemEpoch = std::chrono::days(719'162);
constexpr Ticks endOfDates = std::chrono::days(3'652'059);
constexpr Ticks day = std::chrono::days(1);

Ticks UtcNow() {
    return systemEpoch + std::chrono::floor<Ticks>(WallClock::now().time_since_epoch());
}

Ticks ToLocal(Ticks utc) {
    // The system's clock spans only a few centuries; dates beyond them take the zone of the nearest it has.
    constexpr Ticks reach = std::chrono::years(250);
    return utc + WallClock::UtcOffset(WallClock::Instant(std::clamp(utc - systemEpoch, -reach, reach)));
}

std::optional<Ticks> ReadLocalTime(const std::string& text) {
    const auto stamp = ParseNumber<std::int64_t>(text);
    if (!stamp) return std::nullopt;

    Ticks time{*stamp & (tickSpan.count() - 1)};
    if (*stamp & localMark) {
        if (time > tickSpan - day) time -= tickSpan;
        time = ToLocal(time);
        if (time < Ticks::zero()) time += day;
    }
    if (time < Ticks::zero() || time >= endOfDates) return std::nullopt;
    return time;
}

/// A version 4 identifier in its usual five groups.
std::string NewGuid() {
    const std::uint64_t high = (Random::Bits() & ~0xF000ull) | 0x4000;
    const std::uint64_t low = Random::Bits() >> 2 | 1ull << 63;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}

}

void SetCurrentTimeToPref(const std::string& prefKey) {
    Preferences::SetString(prefKey, std::to_string(UtcNow().count() | localMark));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(const std::string& prefKey, Ticks delay, bool defVal) {
    const auto stored = ReadLocalTime(Preferences::GetString(prefKey));
    return stored ? ToLocal(UtcNow()) - *stored > delay : defVal;
}

std::string GetUID() {
    const std::string key = "UID";
    if (Preferences::GetString(key).empty()) {
        Preferences::SetString(key, NewGuid());
        NextFrameCall::SavePrefs();
    }
    return Preferences::GetString(key);
}

}
