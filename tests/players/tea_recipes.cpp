/*
 * Compares the names of the ingredients on the card with those of the hidden slots in the example,
 * and taps a match. One ingredient is tapped a turn, and the next turn reads both afresh.
 */
#include "drive/player.h"
#include "minigames/group_b/tea_recipes/example_cup.h"
#include "minigames/group_b/tea_recipes/recipe_card.h"

namespace Drive {

namespace {

using Pelkor::MiniGame12::ExampleIngredientController;
using Pelkor::MiniGame12::IngredientController;

/// Looks at the cup in the cloud, finds on the card what it lacks, and taps that.
class TeaRecipesPlayer final : public Player {
    void TakeTurn() override {
        const auto card = All<IngredientController>([](IngredientController& each) { return Spot(each).isOnScreen(); });
        const auto asked = All<ExampleIngredientController>([](auto& slot) { return slot.isHidden(); });
        if (card.empty() || asked.empty()) return;

        // The first match in the card's order wins, whichever slot asks for it.
        const auto missing = std::ranges::find_if(card, [&](const auto& ingredient) {
            return std::ranges::any_of(asked, [&](const auto& slot) { return slot->name() == ingredient->name(); });
        });
        if (missing == card.end()) return;
        // A blunder draws from the whole card, so it can still hit the right one.
        Tap(Blunders() ? AnyOf(card) : *missing);
    }
};

}

std::unique_ptr<Player> MakeTeaRecipesPlayer() {
    return std::make_unique<TeaRecipesPlayer>();
}

}
