#include "audio/audio_controller.h"
#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/fruits_collector_controller.h"
#include "minigames/group_a/glowworms/glowworms.h"
#include "minigames/group_a/glowworms/lighting_progress_bar.h"
#include "minigames/group_a/glowworms/managers.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"

using namespace Project::Scripts::MiniGame6;
using Controllers::BushController;

namespace {

class Glowworms : public Testing::GameTest {
protected:
    static Ref<Managers::MiniGame6MissionManager> Mission() { return The<Managers::MiniGame6MissionManager>(); }
    static Ref<Controllers::GlowwormsController> Flock() { return The<Controllers::GlowwormsController>(); }
    static Ref<Controllers::FruitsCollectorController> Cart() { return The<Controllers::FruitsCollectorController>(); }
    static const Ref<Data::MicroScene>& Clearing() { return Mission()->CurrentMicroScene(); }

    static bool Arrived() {
        const Vec3 stop = Clearing()->CharacterTargetPosition()->position();
        return glm::distance(Vec2(The<Controllers::PimloController6>()->node().position()), Vec2(stop)) < 0.01f;
    }
    void WaitForClearing() {
        WaitUntil([] { return !Clearing()->Bushes().empty() && Arrived(); }, 20);
    }

    static Ref<BushController> Bush(bool correct) {
        for (const auto& bush : Clearing()->Bushes())
            if (bush->correctFruit == correct && !bush->IsLighted()) return bush;
        return {};
    }

    /// Where to hold a finger for the glowworm, which flies a little above it, to hover over the bush.
    static Vec2 Over(const Ref<BushController>& bush) {
        return Drive::Spot(bush->GetFruit()->node().position() + Vec3(0, -0.35f, 0)).pixels();
    }

    /// Puts a finger on the active glowworm and leads it over the bush; answers when it began to light it.
    void LeadTo(const Ref<BushController>& bush) {
        const Vec2 from = Drive::Spot(Flock()->CurrentGlowworm()).pixels();
        const Vec2 to = Over(bush);
        driver->hands.Down(from);
        Wait(0.1f);
        driver->hands.Move(to);
        WaitUntil([] { return The<Controllers::LightingProgressBar>()->IsVisible(); }, 3);
    }

    void LightTheTarget() {
        WaitForClearing();
        LeadTo(Bush(true));
        WaitUntil([] { return Bush(true) == nullptr; }, 3);
        Do("up");
    }

    /// A time-out kills the tweens but not a fruit's jump, which is a routine: its landing must change nothing.
    void ExpectAllStill() {
        Orbek::AnalogTimer::TimeOut();
        EXPECT_TRUE(The<UIPanel>()->isShown());
        EXPECT_EQ(Count("Game End"), 1);

        const Vec3 pimlo = The<Controllers::PimloController6>()->node().position();
        // Long enough for a jump to land, and short of the bonus game, whose stars spend the bonus-star count.
        Do("wait 3");
        EXPECT_EQ(The<Controllers::FruitsCollectorController>()->FruitsCollected(), 0);
        EXPECT_EQ(MicroGamesController::BonusStarsCount, 2);
        EXPECT_EQ(The<Controllers::PimloController6>()->node().position(), pimlo);
        for (const char* loop : {"telega", "footsteps pimlo", "wings"})
            EXPECT_FALSE(AudioController::IsSoundPlaying(loop, Zelk::StreamGroup::FX)) << loop;
    }
};

TEST_F(Glowworms, AHoldOf1_8SecondsLightsABushAndLeavingAt1_7DarkensIt) {
    Start("MiniGame6");
    WaitForClearing();
    const Ref<BushController> bush = Bush(false);
    const Ref<Controllers::BugFlying> first = Flock()->CurrentGlowworm();

    LeadTo(bush);
    Wait(1.6f); // the glowworm needs a frame or two to leave
    driver->hands.Move({60, 20});
    Wait(2.5f);
    EXPECT_FALSE(bush->IsLighted());
    EXPECT_EQ(bush->Renderer()->color, Color::black);
    EXPECT_FALSE(The<Controllers::LightingProgressBar>()->IsVisible());

    // Lit from the start again, in 1.8 s; the bar shows over it, and the other glowworm takes over.
    const Vec2 over = Over(bush);
    driver->hands.Move(over);
    WaitUntil([] { return The<Controllers::LightingProgressBar>()->IsVisible(); }, 3);
    EXPECT_NEAR(WaitUntil([&] { return bush->IsLighted(); }, 3), 1.8, 0.05);
    EXPECT_EQ(bush->Renderer()->color, Color::white);
    EXPECT_TRUE(bush->GetFruit()->node().isActiveInHierarchy());
    EXPECT_EQ(Count("stars multi"), 1);
    const Ref<Controllers::BugFlying> second = Flock()->CurrentGlowworm();
    EXPECT_NE(second, first);

    // The finger that is still down leads the new glowworm only after a second.
    const Vec3 resting = second->node().position();
    Wait(0.6f);
    EXPECT_LT(glm::distance(second->node().position(), resting), 0.8f);
    Wait(1.2f);
    EXPECT_LT(glm::distance(Drive::Spot(second).pixels(), over), 80.f);
    Do("up");
}

TEST_F(Glowworms, EachClearingLies19_2FurtherWithOneTargetAndTheCartFillsSlots1To3) {
    Start("MiniGame6");
    const auto slots = Cart()->Slots();
    const auto lantern = slots[0]->sprite;
    const auto target = Mission()->CorrectFruit()->FruitRenderer()->sprite;
    float x = Clearing()->node().position().x;
    for (const int found : {1, 2, 3, 4}) {
        WaitForClearing();
        const float here = Clearing()->node().position().x;
        EXPECT_FLOAT_EQ(here, x + Managers::MiniGame6MissionManager::MicroSceneOffset);
        x = here;
        EXPECT_TRUE(Drive::Spot(Clearing()->CharacterTargetPosition()).isOnScreen());

        const auto& bushes = Clearing()->Bushes();
        EXPECT_EQ(std::ranges::count(bushes, true, &BushController::correctFruit), 1);
        std::set<Data::Fruit*> shown;
        for (const auto& bush : bushes) {
            EXPECT_TRUE(Drive::Spot(bush).isOnScreen());
            EXPECT_EQ(bush->GetFruit() == Mission()->CorrectFruit(), bush->correctFruit);
            shown.insert(bush->GetFruit().get());
        }
        EXPECT_EQ(shown.size(), bushes.size());

        const Ref<BushController> other = Bush(false);
        LightTheTarget();
        if (other && !other->IsLighted()) {
            // Sent to it once the fruit is in the cart, a glowworm lights it quickly: 0.45 s, and a little more when
            // the other glowworm crosses it on its way and starts it again.
            WaitUntil([&] { return other->Renderer()->color != Color::black; }, 6);
            EXPECT_THAT(WaitUntil([&] { return other->IsLighted(); }, 2),
                        testing::AllOf(testing::Ge(0.4f), testing::Le(0.6f)));
        }
        WaitUntil([&] { return Cart()->FruitsCollected() == found; }, 6);
        const std::size_t last = std::min<std::size_t>(found, 3);
        EXPECT_EQ(slots[0]->sprite, lantern);
        for (std::size_t slot = 1; slot < slots.size(); ++slot)
            EXPECT_EQ(slots[slot]->sprite == target, slot <= last) << found << " " << slot;
        EXPECT_EQ(MicroGamesController::BonusStarsCount, found < 3 ? 2 : found == 3 ? 1 : 0);

        // The glowworms light the rest quickly by themselves, and then Pimlo walks on.
        WaitUntil([] { return std::ranges::all_of(Clearing()->Bushes(), &BushController::IsLighted) || !Arrived(); },
                  6);
    }
}

TEST_F(Glowworms, ATimeOutDuringAWalkShowsThePanelAtOnceAndStopsTheLoops) {
    Start("MiniGame6");
    WaitUntil([] { return AudioController::IsSoundPlaying("telega", Zelk::StreamGroup::FX); }, 5);
    ExpectAllStill();
}

TEST_F(Glowworms, AFruitThatLandsAfterTheTimeOutCountsForNothing) {
    Start("MiniGame6");
    const Ref<Data::Fruit> fruit = Mission()->CorrectFruit();
    LightTheTarget();
    const Vec3 inTheBush = fruit->node().position();
    WaitUntil([&] { return glm::distance(fruit->node().position(), inTheBush) > 0.5f; }, 3);
    ExpectAllStill();
    EXPECT_TRUE(fruit->node().isActiveInHierarchy());
}

}

namespace {

TEST_F(Glowworms, PimlosFeetKeepTheirPlacesAsHePushesTheCartToTheClearing) {
    Start("MiniGame6");
    Wait(2); // He has set off.
    const auto feet = Testing::Footing::Watch(*driver, 3);
    ASSERT_EQ(feet.size(), 1u);
    EXPECT_GT(feet[0].planted, 1);
    EXPECT_LT(feet[0].slide, 0.05f);
}

}
