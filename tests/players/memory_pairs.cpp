#include "drive/player.h"
#include "minigames/group_b/memory_pairs/leaf_controller.h"

namespace Drive {

namespace {

using Pelkor::MiniGame11::LeafController;

/// Remembers every berry: opens a leaf, and then the one over its twin.
class MemoryPairsPlayer final : public Player {
    void TakeTurn() override {
        const auto closed = All<LeafController>([](LeafController& leaf) { return !leaf.isOpen(); });
        const auto inReach = [](const Spot& leaf) { return leaf.isOnScreen(); };
        if (closed.empty() || !std::ranges::all_of(closed, inReach) || LeafController::countSelected > 1) return;

        // With one leaf open, its twin is the only closed one that has no twin among the closed.
        const auto twin = std::ranges::find_if(closed, [&](const auto& leaf) {
            return std::ranges::count(closed, leaf->berry(), &LeafController::berry) == 1;
        });
        Tap(twin == closed.end() || Blunders() ? AnyOf(closed) : *twin);
    }
};

}

std::unique_ptr<Player> MakeMemoryPairsPlayer() {
    return std::make_unique<MemoryPairsPlayer>();
}

}
