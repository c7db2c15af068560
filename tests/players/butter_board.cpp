/*
 * Plays the sandwich game in two stages, told apart by whether the chooser's buttons exist. While
 * they do, a turn can only tap the sandwich of this level; afterwards each turn drags one topping
 * to a silhouette. Both stages wait until the things they touch have come to rest.
 */
#include "drive/player.h"
#include "minigames/group_b/butter_board/board.h"
#include "minigames/group_b/butter_board/mini_game9_controller.h"
#include "minigames/group_b/butter_board/tray.h"

namespace Drive {

namespace {

using Pelkor::MiniGame9::ButterChoise;
using Pelkor::MiniGame9::IngredientController;
using Pelkor::MiniGame9::ShadowController;
using Pelkor::MiniGame9::TrayController;

// The remainder takes the shorter way round the circle: 350 and -5 differ by 355, which becomes
// -5, so they count as 5 degrees apart.
bool SameTurn(float a, float b) {
    return std::abs(std::remainder(a - b, 360.f)) <= ShadowController::turnTolerance;
}

/// Picks the sandwich of its level, and then lays each topping from the tray on the silhouette of its kind and turn.
class ButterBoardPlayer final : public Player {
    int levelCount() const override { return 10; }

    void TakeTurn() override {
        const auto buttons = All<ButterChoise>([&](ButterChoise& button) { return button._butterIndex == level(); });
        if (!buttons.empty()) {
            if (buttons.front()->node().isActiveInHierarchy() && Tween::AllOf(buttons.front()->node()).empty() &&
                Spot(buttons.front()).isOnScreen())
                Tap(buttons.front());
            // Returns even if the button could not be tapped yet, so the board is left alone while
            // the chooser exists.
            return;
        }

        const auto tray = The<TrayController>();
        if (!tray || tray->node().position().y != 0 || !Tween::AllOf(tray->node()).empty()) return;
        const auto waiting = All<ShadowController>(
            [](ShadowController& shadow) { return !shadow.isCompleted && shadow.node().localScale().x == 1; });
        const auto offered = All<IngredientController>([](IngredientController& topping) {
            return !topping.complete && topping.node().localScale().x == 1 && Tween::AllOf(topping.node()).empty();
        });
        if (waiting.empty() || offered.empty()) return;

        const auto& topping = AnyOf(offered);
        const bool wrong = Blunders();
        // Kind and turn must both agree. A blunder looks for a silhouette where at least one of
        // them does not.
        const auto fits = std::ranges::find_if(waiting, [&](const auto& shadow) {
            const bool match =
                shadow->ingredient == topping->ingredient && SameTurn(shadow->node().angle(), topping->node().angle());
            return match != wrong;
        });
        if (fits != waiting.end()) Drag(topping, *fits);
    }
};

}

std::unique_ptr<Player> MakeButterBoardPlayer() {
    return std::make_unique<ButterBoardPlayer>();
}

}
