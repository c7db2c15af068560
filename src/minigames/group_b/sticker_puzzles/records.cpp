/*
 * Looks records up by id with a linear search: the first match wins, null means none, and the
 * pointer refers into the vector itself.
 */
#include "minigames/group_b/sticker_puzzles/records.h"

namespace Pelkor::MiniGame1 {

const ShortInfoSticker* Puzzle::GetInfoSticker(int stickerId) const {
    const auto found = std::ranges::find(stickers, stickerId, &ShortInfoSticker::id);
    return found == stickers.end() ? nullptr : &*found;
}

const Puzzle* Database::GetPuzzle(int puzzleId) const {
    const auto found = std::ranges::find(puzzles, puzzleId, &Puzzle::id);
    return found == puzzles.end() ? nullptr : &*found;
}

}
