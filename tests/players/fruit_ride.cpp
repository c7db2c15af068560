/*
 * Plays the fruit ride by tapping at most one fruit a turn, and only while a collector is
 * collecting. A fruit is chosen by comparing what hangs on screen with the active entries of the
 * mission and with the fruits already flying.
 */
#include "drive/player.h"
#include "minigames/group_a/fruit_ride/fruits.h"
#include "minigames/group_a/fruit_ride/managers.h"

namespace Drive {

namespace {

using namespace Project::Scripts::MiniGame10;
using Controllers::FruitController;

/// Looks at the panel and taps a fruit of a kind still wanted, one not already on its way; a clumsy child also taps
/// others, which the rider eats.
class FruitRidePlayer final : public Player {
    bool starsDependOnPlay() const override { return true; }

    void TakeTurn() override {
        const auto mission = The<Managers::MissionManager>();
        if (!mission || All<Controllers::FruitsCollectorController>([](auto& b) { return b.Collecting(); }).empty())
            return;
        const auto onBush =
            All<FruitController>([](FruitController& fruit) { return !fruit.flying && Spot(fruit).isOnScreen(); });
        if (onBush.empty()) return;
        const auto flying = All<FruitController>([](FruitController& fruit) { return fruit.flying; });
        const auto wanted = [&](const Ref<FruitController>& fruit) {
            const bool inMission = std::ranges::any_of(mission->CorrectFruits(), [&](const auto& key) {
                return key->IsActive && key->FruitType() == fruit->FruitType();
            });
            // One fruit in flight holds back all others of its kind, so a kind that needs one more
            // is not tapped twice before the first arrives.
            const bool onItsWay = std::ranges::any_of(
                flying, [&](const auto& other) { return other->FruitType() == fruit->FruitType(); });
            return inMission && !onItsWay;
        };
        // A blunder takes any fruit on screen, which may by chance be a wanted one.
        if (Blunders()) {
            Tap(AnyOf(onBush));
            return;
        }
        for (const auto& fruit : onBush)
            if (wanted(fruit)) {
                Tap(fruit);
                return;
            }
    }
};

}

// The player class is local to this source, so other code gets it through this function, as a
// plain Player.
std::unique_ptr<Player> MakeFruitRidePlayer() {
    return std::make_unique<FruitRidePlayer>();
}

}
