#include "drive/player.h"
#include "minigames/group_b/walking_berries/objects.h"
#include "minigames/group_b/walking_berries/wanted_list.h"

namespace Drive {

namespace {

using Pelkor::MiniGame2::BttnController;
using Pelkor::MiniGame2::ObjectController;

/// Taps the berries on the list as they come into sight, and no more of each than are still wanted.
class WalkingBerriesPlayer final : public Player {
    void TakeTurn() override {
        std::map<int, int> wanted;
        for (const auto& wish : All<BttnController>()) wanted[wish->shortInfo.id] += wish->counter;
        for (const auto& flying : All<ObjectController>([](auto& object) { return object.isMoving(); }))
            --wanted[flying->shortInfo.id];

        auto inSight =
            All<ObjectController>([](ObjectController& object) { return !object.focus && Spot(object).isOnScreen(); });
        if (inSight.empty()) return;
        // Those about to go out of sight first.
        std::ranges::sort(inSight, {}, [](const auto& object) { return object->node().position().x; });
        if (Blunders()) return Tap(AnyOf(inSight));

        for (const auto& object : inSight)
            if (wanted[object->shortInfo.id] > 0) return Tap(object);
    }
};

}

std::unique_ptr<Player> MakeWalkingBerriesPlayer() {
    return std::make_unique<WalkingBerriesPlayer>();
}

}
