/*
 * Moves Pimlo beneath falling berries by tapping floor tiles. Each turn picks the lowest berry
 * still above the basket, foretells the x where it will come down, and taps the tile nearest to
 * that x. Nothing is kept between turns, so the forecast is made anew from the berry's present
 * place and speed.
 */
#include "drive/player.h"
#include "engine/physics/physics.h"
#include "minigames/group_a/labyrinth/berry_script.h"
#include "minigames/group_a/labyrinth/pimlo_script.h"
#include "minigames/group_a/labyrinth/plane_script.h"
#include "minigames/group_a/labyrinth/platform_script.h"

namespace Drive {

namespace {

/// Watches the berry that will come down first, and steps under where it will fall.
class LabyrinthPlayer final : public Player {
    void TakeTurn() override {
        const auto pimlo = The<PimloScript>();
        const auto basket = pimlo ? pimlo->node().Find("Basket") : nullptr;
        if (!pimlo || !pimlo->isActiveAndEnabled() || pimlo->isWalking() || !basket) return;
        const float basketY = basket->position().y;

        const auto coming = All<BerryScript>(
            [&](const BerryScript& berry) { return !berry.isDone() && berry.node().position().y > basketY; });
        if (coming.empty()) return;
        const auto first = std::ranges::min(coming, {}, [](const auto& berry) { return berry->node().position().y; });

        const auto tiles = All<PlaneScript>();
        // A blunder may draw any tile, so the turn waits until the whole row can be tapped.
        if (tiles.empty() || !std::ranges::all_of(tiles, [](const Spot& tile) { return tile.isOnScreen(); })) return;
        const float aim = Landing(*first, basketY);
        const auto under =
            std::ranges::min(tiles, {}, [&](const auto& tile) { return std::abs(tile->node().position().x - aim); });
        // Pimlo already stands at that tile, so another tap would gain nothing.
        if (std::abs(under->node().position().x - pimlo->node().position().x) < 0.1f) return;
        Tap(Blunders() ? AnyOf(tiles) : under);
    }

    /// Where it will cross the basket's height: straight down once it is clear of the planks, else about below it.
    static float Landing(const BerryScript& berry, float basketY) {
        const Vec2 at = berry.node().position();
        const Vec2 speed = berry.rigidbody2D->velocity;
        float lowestPlank = std::numeric_limits<float>::max();
        for (const auto& platform : All<PlatformScript>())
            lowestPlank = std::min(lowestPlank, platform->node().position().y);
        // Among the planks the path may still bend, so this looks just 0.3 s ahead: at x 1 with
        // speed 2 it answers 1.6. Without planks the limit stays at the largest float and this
        // branch is never taken.
        if (at.y > lowestPlank - 0.3f) return at.x + speed.x * 0.3f;

        const float fall = -Engine::Physics::gravity.y * berry.rigidbody2D->gravityScale;
        const float drop = at.y - basketY;
        // The later root of the fall equation, with upward speed positive. From rest, with fall 10
        // and drop 5, it gives sqrt(100) / 10 = 1 s. The drop is above zero because TakeTurn
        // passes only berries higher than the basket.
        const float seconds = (speed.y + std::sqrt(speed.y * speed.y + 2 * fall * drop)) / fall;
        return at.x + speed.x * seconds;
    }
};

}

std::unique_ptr<Player> MakeLabyrinthPlayer() {
    return std::make_unique<LabyrinthPlayer>();
}

}
