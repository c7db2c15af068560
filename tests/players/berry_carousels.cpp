#include "drive/player.h"
#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_b/berry_carousels/berry_controller.h"

namespace Drive {

namespace {

using Pelkor::mySwitch;
using Pelkor::MiniGame8::BerryController;
using Pelkor::MiniGame8::SwipeManager;

/// How far the finger goes for the strip to go one unit: the strip takes a thirtieth of the reference pixels.
constexpr float fingerPerUnit = 30.f / 72.f;

/// Turns each strip of the berry on the plate until it shows the wished half: a drag of a step or two, or a tap
/// where one step to the left will do.
class BerryCarouselsPlayer final : public Player {
    void TakeTurn() override {
        const auto onPlate = All<BerryController>(
            [](BerryController& berry) { return !berry.isCompleted && std::abs(berry.node().position().y) < 0.01f; });
        if (onPlate.empty()) return;
        const BerryController& berry = *onPlate.front();

        for (const auto& [strip, wished] :
             {std::pair{berry.topSwipe, berry.berry.tSprite}, std::pair{berry.bottomSwipe, berry.berry.bSprite}}) {
            if (!IsFree(*strip)) continue;
            const std::optional<int> steps = StepsTo(*strip, wished);
            if (!steps || *steps == 0) continue;
            if (Blunders()) return Turn(*strip, static_cast<int>(hands().Roll(-2.5f, 2.5f)));
            return Turn(*strip, *steps);
        }
    }

    /// Unlocked and at rest.
    static bool IsFree(const SwipeManager& strip) {
        const float x = strip.content->localPosition().x / strip.spacing;
        return strip.onSwipe == mySwitch::On && !strip.isShufle && !strip.isSwipe &&
               std::abs(x - std::round(x)) < 1e-3f;
    }

    /// How many steps the strip must move right to bring the wished picture home, the shorter way round.
    static std::optional<int> StepsTo(const SwipeManager& strip, const Asset<Engine::Sprite>& wished) {
        for (const Ref<Node>& element : strip.elements) {
            const auto picture = element->Get<Engine::SpriteRenderer>();
            if (!picture || picture->sprite != wished) continue;
            int steps = static_cast<int>(std::round((strip.startContent.x - element->position().x) / strip.spacing));
            if (steps > 4) steps -= 8;
            if (steps < -4) steps += 8;
            return steps;
        }
        return std::nullopt;
    }

    void Turn(const SwipeManager& strip, int steps) {
        const Vec2 home = strip.startContent;
        if (steps == 1 || steps == 0) return Tap(Spot(home));
        steps = std::clamp(steps, -2, 2);
        const float travel = static_cast<float>(steps) * strip.spacing * fingerPerUnit;
        const Vec2 from = home - Vec2(travel / 2, 0);
        Drag(Spot(from), Spot(from + Vec2(travel, 0)), 0.6f);
    }
};

}

std::unique_ptr<Player> MakeBerryCarouselsPlayer() {
    return std::make_unique<BerryCarouselsPlayer>();
}

}
