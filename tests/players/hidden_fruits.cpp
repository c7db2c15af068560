#include "drive/player.h"
#include "engine/platform/screen.h"
#include "minigames/group_a/hidden_fruits/characters.h"
#include "minigames/group_a/hidden_fruits/environment.h"
#include "minigames/group_a/hidden_fruits/mission.h"

namespace Drive {

namespace {

using namespace Orbek::MiniGame2;
using Orbek::FruitsTypes;
using Orbek::MiniGame2::Characters::WennaModel;

/// Taps what the panel wants as soon as it lies in sight, and otherwise opens a hideway in view, one that hides a
/// wanted kind when there is one. When nothing in view will do, it calls Baltor or Wenna, or waits for the camera.
class HiddenFruitsPlayer final : public Player {
    bool starsDependOnPlay() const override { return true; }

    void TakeTurn() override {
        const auto panel = The<MissionPanel>();
        if (!panel) return;
        const std::vector<FruitsTypes> wanted = panel->GetFruitsToCollect();
        if (wanted.empty()) return;
        const auto isWanted = [&](FruitsTypes kind) { return std::ranges::find(wanted, kind) != wanted.end(); };
        const auto inView = [](const Spot& spot) { return IsWellInView(spot); };

        auto lying = All<FruitController>([](const FruitController& fruit) { return fruit.Clickable(); });
        std::erase_if(lying, [&](const auto& fruit) { return !inView(fruit); });
        auto found = lying;
        std::erase_if(found, [&](const auto& fruit) { return !isWanted(fruit->fruitType); });

        auto closed = All<Hideway>([](const Hideway& hideway) { return hideway.IsClose(); });
        std::erase_if(closed, [&](const auto& hideway) { return !inView(hideway); });

        if (Blunders()) {
            if (!lying.empty()) return Tap(AnyOf(lying));
            if (!closed.empty()) return Tap(AnyOf(closed));
        }
        if (!found.empty()) return Tap(found.front());

        auto promising = closed;
        std::erase_if(promising, [&](const auto& hideway) { return !isWanted(hideway->SavingType()); });
        if (!promising.empty()) return Tap(AnyOf(promising));

        if (const auto wenna = The<WennaModel>(); wenna && wenna->IsFlying() && !wenna->ThingDropped() && inView(wenna))
            return Tap(wenna);
        const auto wells = All<WellController>([](const WellController& well) {
            return well.baltorModel && well.baltorModel->isActiveAndEnabled() && well.baltorModel->IsHidden();
        });
        if (!wells.empty() && inView(wells.front())) return Tap(wells.front());
        if (!closed.empty()) Tap(AnyOf(closed));
    }

    /// Inside the screen, and clear of its edges and of the panel along the top. Pixels count from the bottom left.
    static bool IsWellInView(const Spot& spot) {
        if (!spot.isOnScreen()) return false;
        const Vec2 at = spot.pixels();
        const auto width = static_cast<float>(Engine::Screen::width());
        const auto height = static_cast<float>(Engine::Screen::height());
        return at.x > 60 && at.x < width - 60 && at.y > 30 && at.y < height * 0.7f;
    }
};

}

std::unique_ptr<Player> MakeHiddenFruitsPlayer() {
    return std::make_unique<HiddenFruitsPlayer>();
}

}
