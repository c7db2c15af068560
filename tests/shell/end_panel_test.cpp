/*
 * Plays the end panel on an otherwise empty scene and follows it from the stars through the
 * floating objects to the fireworks. Show builds a fresh panel with a given bonus star count, and
 * CatchStars taps the carriers for the tests that need them caught. Progress is read from filled
 * slots, the height of the buttons and the running counts of sounds and effects. Those counts go
 * on growing through a test, so tests with several rounds compare them with an earlier value or
 * with the number of rounds.
 */
#include "ads/ads_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/picking.h"
#include "engine/ui/rect_transform.h"
#include "shell/end_panel/micro_game_objects.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/game_test.h"

namespace {

class EndPanel : public Testing::GameTest {
protected:
    /// The panel alone, over the start scene's emptiness.
    void Show(int bonusStars) {
        Engine::World::Load(Engine::World::startScene);
        Engine::Resources::LoadTemplate("shell/game_scene")->Instantiate();
        Wait(0.1f);
        // The count is static and so outlives the scene load; it has to be set again for each
        // round, before the panel is shown.
        MicroGamesController::BonusStarsCount = bonusStars;
        The<UIPanel>()->Show();
    }

    /// Pops every star's carrier as it comes into view, until the fireworks.
    void CatchStars() {
        // The loop ends when the fireworks count rises above its value on entry, so it works in
        // later rounds too. The 3000 seconds are a reading of the clock and not a length of time:
        // all rounds of a test share them.
        for (const int before = Count("fireworks"); Count("fireworks") == before && Time::realNow() < 3000;) {
            for (const Ref<MicroGameObject>& object : All<MicroGameObject>()) {
                // An object whose collider is off is passed over, so that one already popped is
                // not tapped again.
                const bool whole = object->node().Get<Engine::Collider>()->isEnabled();
                if (whole && object->hasStar() && std::abs(object->node().position().y) < 3) Tap(object);
            }
            Wait(0.1f);
        }
    }

    static float buttonsY() { return NodeAt("Button Row/Buttons")->localPosition().y; }
};

TEST_F(EndPanel, RunsItsCourseOnceHoweverOftenItIsShown) {
    Start();
    Show(0);
    // The second Show comes while the first is still under way, before the buttons exist. The
    // times below count on from the first one: stars filled by 3.9 s, objects afloat at 10.2 s,
    // fireworks at about 15.2 s. A restart would shift them or double the counts.
    Wait(0.4f);
    EXPECT_FALSE(Engine::World::FindNode("Button Row/Buttons"));
    The<UIPanel>()->Show();

    Wait(3.5f);
    EXPECT_EQ(The<StarPanel>()->filledSlots(), 3);
    EXPECT_EQ(buttonsY(), 0);
    EXPECT_TRUE(All<MicroGameObject>().empty());

    Wait(6.3f);
    EXPECT_EQ(buttonsY(), -400);
    EXPECT_EQ(All<MicroGameObject>().size(), 31u);
    // Show(0) asked for no bonus stars, so none of the 31 floating objects may carry one.
    EXPECT_TRUE(All<BonusStar>().empty());

    EXPECT_NEAR(WaitUntil([&] { return Count("fireworks") > 0; }), 5, 0.1);
    Wait(10);
    EXPECT_EQ(Count("fireworks"), 1);
    EXPECT_EQ(Count("finish 2"), 1);
    EXPECT_EQ(buttonsY(), 0);
    EXPECT_TRUE(All<MicroGameObject>().empty());
}

TEST_F(EndPanel, BothMissingStarsCanAlwaysBeCaught) {
    constexpr int rounds = 60; // Enough to meet every kind of object, and a second star drawn close behind the first.
    Start();
    for (int round = 0; round < rounds; ++round) {
        Show(2);
        CatchStars();
        Wait(3);
        ASSERT_EQ(The<StarPanel>()->filledSlots(), 3) << "in round " << round;
    }
    // Each round fills three slots and each slot has its own sound, so each sound is heard once a
    // round, 60 times in all.
    for (const char* sound : {"final star 1", "final star 2", "final star 3"}) EXPECT_EQ(Count(sound), rounds);
    for (const char* sound : {"balloon pop", "bubble_exp_5", "dandelion puff"}) EXPECT_GT(Count(sound), 0);
}

TEST_F(EndPanel, WithOnlyCoinsToFloatItGoesStraightToTheFireworks) {
    Start();
    Engine::World::Load(Engine::World::startScene);
    Engine::Resources::LoadTemplate("shell/game_scene")->Instantiate();
    // This has to come before Show, so that the panel finds no pool of another name to draw from.
    for (Pool& pool : PoolManager::instance->pools) pool.name = "Monets";
    Wait(0.1f);
    The<UIPanel>()->Show();
    Wait(4.1f);
    EXPECT_EQ(Count("fireworks"), 1);
}

TEST_F(EndPanel, HidesTheBanner) {
    // The option is set before Start, so that the game comes up with it.
    options.testAds = true;
    Start("MiniGame11");
    // The banner must be there first; otherwise its absence afterwards would prove nothing.
    WaitUntil([] { return Engine::World::FindNode("Test Banner") != nullptr; });
    The<UIPanel>()->Show();
    Wait(0.1f);
    EXPECT_FALSE(Zelk::AdsManager::GetBannerVisible());
    EXPECT_FALSE(Engine::World::FindNode("Test Banner"));
    // The longer wait catches a banner that comes back after it was hidden.
    Wait(5);
    EXPECT_FALSE(Engine::World::FindNode("Test Banner"));
}

class EndPanelScreens : public EndPanel, public testing::WithParamInterface<Engine::Size> {};

TEST_P(EndPanelScreens, NoFloaterThatCanBeTappedOverlapsTheBackButton) {
    options.size = GetParam();
    Start();
    float nearest = 1e9f; // Pixels apart on the side where they are furthest apart; at or below 0 they overlap.
    int seen = 0;
    for (int round = 0; round < 3; ++round) {
        Show(2);
        const Engine::Rect back = NodeAt("Back Canvas/Safe Area/Back")->Get<Engine::RectTransform>()->screenRect();
        WaitUntil(
            [&] {
                // In the last round the camera rides on, as in a game where the walker carries it.
                if (round == 2)
                    for (const Ref<Engine::Camera>& camera : Engine::Camera::all())
                        camera->node().SetPosition(camera->node().position() + Vec3(1.7f / 60, 0, 0));
                for (const Ref<MicroGameObject>& object : All<MicroGameObject>()) {
                    const auto area = Engine::TouchArea(object->node());
                    if (!area || !object->node().Get<Engine::Collider>()->isEnabled()) continue;
                    // On each axis this is the gap between the two rectangles, negative where they
                    // overlap. If an object spans x 100 to 200 and the button ends at x 80, the x
                    // gap is 20. Rectangles are apart as soon as one axis has a gap, so the larger
                    // value counts even when y gives -30.
                    const Vec2 apart = glm::max(area->min - back.max, back.min - area->max);
                    nearest = std::min(nearest, std::max(apart.x, apart.y));
                    ++seen;
                }
                // One fireworks ends each round and the count carries over, so round 0 waits for
                // the first and round 2 for the third.
                return Count("fireworks") > round;
            },
            40);
    }
    // Without enough objects measured, the distance would keep its huge starting value and the
    // next check would pass for no reason.
    EXPECT_GT(seen, 1000);
    EXPECT_GT(nearest, 0);
    EXPECT_LT(nearest, 100) << "the floaters still rise all over the screen, up to near the button";
}

INSTANTIATE_TEST_SUITE_P(, EndPanelScreens,
                         testing::Values(Engine::Size{1280, 720}, Engine::Size{1024, 768}, Engine::Size{1600, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}
