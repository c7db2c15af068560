/*
 * Keeps in the preferences which contours were shown, and picks the next one at random or in turn.
 * RandomLevel only reads the list that Remember writes, so the caller has to pass the shown level
 * to Remember; NextByOrder moves a counter of its own.
 */
#include "minigames/group_a/contours/last_levels.h"

#include "engine/core/random.h"
#include "engine/platform/preferences.h"

#include <charconv>
#include <ranges>
#include <stdexcept>

namespace Project::Scripts::MiniGame5 {

using Engine::Preferences;

std::vector<int> LastLevels::Recent() {
    std::vector<int> levels;
    for (const auto piece : std::views::split(Preferences::GetString(lastLevelsKey), ',')) {
        const std::string_view text(piece.begin(), piece.end());
        int level = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        // A piece counts only if it is read to its end: "12x" is dropped, and so is a number too
        // big for an int.
        if (error == std::errc() && end == text.data() + text.size()) levels.push_back(level);
    }
    return levels;
}

void LastLevels::Remember(int level) {
    Preferences::SetInt(lastLevelKey, level);
    std::vector<int> levels = Recent();
    levels.push_back(level);
    // With 4,7,1 stored, level 2 makes four entries, the oldest goes, and 7,1,2 is kept.
    if (levels.size() > remembered) levels.erase(levels.begin(), levels.end() - remembered);

    std::string joined;
    for (const int each : levels) joined += (joined.empty() ? "" : ",") + std::to_string(each);
    Preferences::SetString(lastLevelsKey, joined);
}

int LastLevels::RandomLevel(int count) {
    if (count <= 0) throw std::invalid_argument("count");
    const std::vector<int> recent = Recent();
    std::vector<int> fresh;
    for (int level = 0; level < count; ++level)
        if (std::ranges::find(recent, level) == recent.end()) fresh.push_back(level);
    // With a count of 3 or less every level may be recent; then any of them can come.
    return fresh.empty() ? Engine::Random::Range(0, count) : Engine::Random::Pick(fresh);
}

int LastLevels::NextByOrder(int count) {
    if (count <= 0) throw std::invalid_argument("count");
    const int stored = Preferences::GetInt(byOrderKey);
    // A counter out of range, as after the count shrinks, starts again at 0. With a count of 3, a
    // stored 2 returns 2 and stores 0.
    const int next = stored >= 0 && stored < count ? stored : 0;
    Preferences::SetInt(byOrderKey, (next + 1) % count);
    return next;
}

}
