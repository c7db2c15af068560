#include "minigames/group_a/candy_basket/candy_basket.h"
#include "drive/player.h"
#include "engine/ui/button.h"

namespace Drive {

namespace {

/// Pops a balloon when it floats over a basket of its candy's kind, so that the candy drops straight in.
class CandyBasketPlayer final : public Player {
    void TakeTurn() override {
        const auto* game = BallsAndSweetController::Instance;
        if (!game || !game->isPaying) return;
        // A balloon drifting past the back button is left alone, so that a slip of the finger does not leave the game.
        std::vector<Vec2> buttons;
        for (const auto& button : All<Engine::Button>())
            if (button->node().tag == "Exit") buttons.push_back(Spot(button).pixels());
        const auto balloons = All<BallonScript>([&](BallonScript& balloon) {
            const Spot middle = Middle(balloon);
            const auto nearButton = [&](Vec2 button) { return glm::distance(button, middle.pixels()) < 220; };
            return balloon.candy && balloon.candy->parent().get() == &balloon.node() && middle.isOnScreen() &&
                   std::ranges::none_of(buttons, nearButton);
        });
        for (const auto& balloon : balloons)
            for (const auto& placed : game->basketsListOnScene) {
                const auto basket = placed ? placed->Get<BasketScript>() : nullptr;
                if (!basket || basket->typeBasket != balloon->typeBallon) continue;
                // A released candy falls straight down; the basket is a little wider than this.
                if (std::abs(balloon->candy->position().x - basket->node().position().x) < 0.3f)
                    return Tap(Middle(Blunders() ? *AnyOf(balloons) : *balloon));
            }
    }

    static Spot Middle(const BallonScript& balloon) {
        const Ref<Node> middle = balloon.node().Find("Middle");
        return middle ? Spot(middle) : Spot(Ref<Node>(balloon.node()));
    }
};

}

std::unique_ptr<Player> MakeCandyBasketPlayer() {
    return std::make_unique<CandyBasketPlayer>();
}

}
