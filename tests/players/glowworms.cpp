#include "minigames/group_a/glowworms/glowworms.h"
#include "drive/player.h"
#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/managers.h"

namespace Drive {

namespace {

using namespace Project::Scripts::MiniGame6;

/// Where the finger goes for the glowworm, which flies a little above it, to be over the bush's middle.
constexpr Vec2 underTheGlowworm{0, -0.35f};
constexpr float holdSeconds = 2.4f;

/// Leads the active glowworm to a dark bush and holds it there until the bush is lit. It does not know which bush
/// hides the fruit, so it tries them in no particular order, as a child would.
class GlowwormsPlayer final : public Player {
    bool starsDependOnPlay() const override { return true; }

    void TakeTurn() override {
        const auto mission = The<Managers::MiniGame6MissionManager>();
        const auto glowworms = The<Controllers::GlowwormsController>();
        if (!mission || !glowworms || !mission->CurrentMicroScene() || !glowworms->CurrentGlowworm()) return;
        const auto& clearing = mission->CurrentMicroScene();
        const auto& stop = clearing->CharacterTargetPosition();
        // Pimlo is on his way, or the glowworms are lighting the rest by themselves.
        if (!stop || glm::distance(Vec2(The<Controllers::PimloController6>()->node().position()),
                                   Vec2(stop->position())) > 0.05f)
            return;
        std::vector<Ref<Controllers::BushController>> dark;
        for (const auto& bush : clearing->Bushes()) {
            if (bush->IsLighted() && bush->correctFruit) return;
            if (!bush->IsLighted() && Spot(bush).isOnScreen()) dark.push_back(bush);
        }
        if (dark.empty() || !glowworms->CurrentGlowworm()->DefaultPosition()) return;

        const Ref<Controllers::BushController> bush = AnyOf(dark);
        const Vec2 middle = Vec2(bush->GetFruitJumpingController()->curves.front()->p0->position()) + underTheGlowworm;
        // A clumsy child lets go too soon now and then, and the bush falls dark again.
        const float hold = Blunders() ? hands().Roll(0.3f, 1.2f) : holdSeconds;
        hands().Down(Spot(glowworms->CurrentGlowworm()).pixels());
        Wait(0.1f);
        hands().Slide([&] { return Spot(middle).pixels(); }, 0.7f);
        Wait(hold);
        hands().Up();
        Wait(0.1f);
    }
};

}

std::unique_ptr<Player> MakeGlowwormsPlayer() {
    return std::make_unique<GlowwormsPlayer>();
}

}
