/*
 * Plays the guest game one drag at a time: it waits until the frame with the things stands in
 * place, picks a waiting guest, and drags a thing from the tray to the middle of his body. A turn
 * with nothing to do returns early and leaves the game untouched.
 */
#include "drive/player.h"
#include "minigames/group_b/big_and_small/mini_game4_controller.h"
#include "minigames/group_b/big_and_small/personage_controller.h"
#include "minigames/group_b/big_and_small/thing_controller.h"

namespace Drive {

namespace {

using Pelkor::MiniGame4::MiniGame4Controller;
using Pelkor::MiniGame4::PersonageController;
using Pelkor::MiniGame4::ThingController;

/// Gives a waiting guest the thing of his size from the tray.
class BigAndSmallPlayer final : public Player {
    void TakeTurn() override {
        const auto waiting = All<PersonageController>(
            [](PersonageController& guest) { return guest.collider2D && guest.collider2D->isEnabled(); });
        const auto game = MiniGame4Controller::Instance;
        if (!game || std::abs(game->ramka->position().y + 6) > 0.01f) return;
        // What the tray offers and is not on its way somewhere; also one that a finger left lying elsewhere.
        const auto offered = All<ThingController>([](ThingController& thing) {
            const Ref<Node> place = thing.node().parent();
            return place && place->name.starts_with("Spot") && Tween::AllOf(thing.node()).empty();
        });
        if (waiting.empty() || offered.empty()) return;

        const auto& guest = AnyOf(waiting);
        const bool wrong = Blunders();
        // The comparison flips on a blunder: normally it finds a thing of the guest's size,
        // otherwise one of another size.
        const auto fits =
            std::ranges::find_if(offered, [&](const auto& thing) { return (thing->size == guest->size) != wrong; });
        if (fits == offered.end()) return;
        // The height follows the guest's scale, taken without its sign: a scale of -0.5 still aims
        // 0.9 above his position.
        const Vec3 middle = guest->node().position() + Vec3(0, 1.8f * std::abs(guest->node().localScale().y), 0);
        Drag(*fits, middle);
    }
};

}

std::unique_ptr<Player> MakeBigAndSmallPlayer() {
    return std::make_unique<BigAndSmallPlayer>();
}

}
