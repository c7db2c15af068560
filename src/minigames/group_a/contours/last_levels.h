#pragma once

#include <string>
#include <vector>

namespace Project::Scripts::MiniGame5 {

/// Remembers the contours last shown, for a pick that does not repeat them. Nothing in the game picks that way yet.
class LastLevels {
public:
    static constexpr const char* lastLevelKey = "last_level";
    /// The last few, oldest first, joined by commas.
    static constexpr const char* lastLevelsKey = "last_levels";
    static constexpr const char* byOrderKey = "level_by_order_shown";
    static constexpr std::size_t remembered = 3;

    static void Remember(int level);
    /// What was stored, less whatever is not a number.
    static std::vector<int> Recent();
    /// One of 0 to count - 1, not among the recent ones while others remain.
    static int RandomLevel(int count);
    /// 0, 1, 2 and so on round the contours, one a call.
    static int NextByOrder(int count);
};

}
