/*
 * Finds how far local time is from UTC, preferring a set offset.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>

namespace Engine {

std::chrono::seconds WallClock::UtcOffset(Instant instant) {
    if (utcOffset) return *utcOffset;
    const std::time_t time = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // localtime_r need not read the zone itself.
    tzset();
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}
