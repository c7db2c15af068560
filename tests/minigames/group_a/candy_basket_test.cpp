#include "engine/input/picking.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/rect_transform.h"
#include "minigames/group_a/candy_basket/candy_basket.h"
#include "support/engine_test.h"
#include "support/game/game_test.h"

namespace {

using After = RimboScript::NextActionsAfterWalk;

class CandyBasket : public Testing::GameTest {
protected:
    void SetUp() override { Start("MiniGame14"); }

    static BallsAndSweetController& Game() { return *BallsAndSweetController::Instance; }

    /// Until both baskets of the first phase stand and the balloons fly.
    void WaitForThePhase() {
        ASSERT_LT(WaitUntil([] { return Game().isPaying && !All<BallonScript>().empty(); }, 15), 15);
    }

    /// In the phase, a candy let go far to the left of Rimbo, who is told of it once at rest.
    Ref<Node> SendRimboAfterACandyOnHisLeft() {
        WaitForThePhase();
        RimboScript& rimbo = *Game().rimbol;
        const Ref<Node> candy = All<BallonScript>().front()->candy;
        candy->SetPosition(Vec2(rimbo.positionNearBasket.x - 3, 2));
        WaitUntil([&] { return rimbo.CurrentAnimation.starts_with("idle"); }, 10);
        Game().LimitsBaskets(candy);
        return candy;
    }

    static std::vector<int> Weights() {
        std::vector<int> weights;
        for (const Prob& prob : Game().probs) weights.push_back(prob.procent);
        return weights;
    }
};

TEST_F(CandyBasket, TheFirstTwoBasketsSetOffAtTwoSecondsAndStandTwoLater) {
    const auto basket = Game().basketsList.at(0);
    WaitUntil([&] { return basket->isActiveInHierarchy(); }, 5);
    EXPECT_NEAR(Time::realNow() - SceneStart(), 2, 0.1f);
    WaitUntil([] { return Game().isPaying; }, 5);
    EXPECT_NEAR(Time::realNow() - SceneStart(), 4, 0.1f);
    EXPECT_EQ(Game().basketsListOnScene.size(), 2u);
    EXPECT_NEAR(basket->position().x, Game().listPointForBaskets.at(0)->position().x, 1e-3f);
}

TEST_F(CandyBasket, KindsFollowTheWeightsAndEachDrawShiftsThem) {
    WaitForThePhase();
    BallonScript& balloon = *All<BallonScript>().front();
    Game().countBaskets = 2;

    // Each draw from the defaults: the bounds of the five bands.
    const std::pair<int, int> draws[] = {{0, 3},  {20, 3}, {21, 4}, {40, 4}, {41, 2},
                                         {60, 2}, {61, 5}, {80, 5}, {81, 1}, {99, 1}};
    for (const auto& [value, kind] : draws) {
        Game().SetDefault();
        EXPECT_EQ(balloon.GetIndex(value), kind) << value;
    }

    Game().SetDefault();
    balloon.GetIndex(90); // Candy1 at two baskets shifts once.
    EXPECT_EQ(Weights(), (std::vector{35, 35, 10, 10, 10}));

    Game().SetDefault();
    Game().countBaskets = 4;
    balloon.GetIndex(90);
    EXPECT_EQ(Weights(), (std::vector{25, 25, 25, 15, 0}));
}

TEST_F(CandyBasket, FirstBalloonAfterASecondThenEveryTwoAndNeverMoreThanTen) {
    WaitUntil([] { return !All<BallonScript>().empty(); }, 5);
    EXPECT_NEAR(Time::realNow() - SceneStart(), 1, 0.1f);
    const float first = Time::now();
    WaitUntil([] { return All<BallonScript>().size() >= 2; }, 5);
    EXPECT_NEAR(Time::now() - first, 2, 0.05f);

    // Nobody pops them and none can leave: they pile up to the cap and no further.
    NodeAt("Right")->SetActive(false);
    std::size_t most = 0;
    for (int step = 0; step < 400; ++step) {
        Wait(0.1f);
        most = std::max(most, All<BallonScript>().size());
    }
    EXPECT_EQ(most, 10u);
    EXPECT_LE(GameBalloonsController::Instance->countBallon, 10);
}

TEST_F(CandyBasket, FromFourBasketsBalloonsOnTheShortPathsTurnBackAndTheEarlierOnesWait) {
    using Direction = Engine::PathFollower::Direction;
    const auto onShortPath = [](const BallonScript& balloon) {
        return balloon.path == BallonScript::ListPaths::Path_4 || balloon.path == BallonScript::ListPaths::Path_5;
    };
    // Made at two baskets: it goes to the end of its way and waits there.
    const auto first = [](const auto& wanted) {
        for (const auto& balloon : All<BallonScript>())
            if (wanted(*balloon)) return balloon;
        return Ref<BallonScript>();
    };
    Ref<BallonScript> early;
    WaitUntil([&] { return bool(early = first(onShortPath)); }, 15);
    Game().countBaskets = 4;

    const auto isBack = [](const BallonScript& balloon) { return balloon.direction == Direction::Backward; };
    Ref<BallonScript> turned;
    WaitUntil([&] { return bool(turned = first(isBack)); }, 30);
    EXPECT_TRUE(onShortPath(*turned));
    ASSERT_TRUE(early);
    EXPECT_NE(early.get(), turned.get());
    EXPECT_EQ(early->direction, Direction::Forward);
}

TEST_F(CandyBasket, TenCoinsEndThePhaseOnceHoweverCloseTogether) {
    WaitForThePhase();
    const int baskets = Game().countBaskets;
    for (int coin = 0; coin < 12; ++coin) CoinScript::OnFlyCompleted();
    Wait(0.5f);

    EXPECT_TRUE(Game().isAllCheck);
    EXPECT_FALSE(Game().isPaying);
    EXPECT_EQ(Game().countBaskets, baskets + 1);
    EXPECT_FLOAT_EQ(The<CandysScript>()->icon->fillAmount, 0);
}

TEST_F(CandyBasket, NineCoinsLeaveThePhaseRunning) {
    WaitForThePhase();
    for (int coin = 0; coin < 9; ++coin) CoinScript::OnFlyCompleted();
    Wait(0.5f);
    EXPECT_TRUE(Game().isPaying);
    EXPECT_NEAR(The<CandysScript>()->icon->fillAmount, 0.9f, 1e-4f);
}

TEST_F(CandyBasket, ACoinBetweenPhasesEarnsItsBurstAndCountsTowardsTheNextPhase) {
    WaitForThePhase();
    for (int coin = 0; coin < 10; ++coin) CoinScript::OnFlyCompleted();
    WaitUntil([] { return !Game().isPaying; }, 2);
    Wait(0.5f);
    ASSERT_FALSE(Game().isPaying);
    const int baskets = Game().countBaskets;
    const int shown = AddCoin::instance->visualizeCoinsCount;
    WaitUntil([] { return MovingCoin::instance->inMoveObjectsCount == 0; }, 5);

    CoinScript::OnFlyCompleted();
    Wait(0.1f);
    EXPECT_GT(MovingCoin::instance->inMoveObjectsCount, 0);
    EXPECT_GT(AddCoin::instance->visualizeCoinsCount, shown);
    Wait(0.4f);
    EXPECT_NEAR(The<CandysScript>()->icon->fillAmount, 0.1f, 1e-4f);

    // Many more between phases leave the icon one short: the next phase ends on a coin of its own.
    for (int coin = 0; coin < 12; ++coin) CoinScript::OnFlyCompleted();
    Wait(0.5f);
    EXPECT_NEAR(The<CandysScript>()->icon->fillAmount, 0.9f, 1e-4f);
    EXPECT_EQ(Game().countBaskets, baskets);
    EXPECT_FALSE(Game().isPaying);
    ASSERT_LT(WaitUntil([] { return Game().isPaying; }, 40), 40);
    CoinScript::OnFlyCompleted();
    Wait(0.5f);
    EXPECT_FALSE(Game().isPaying);
    EXPECT_EQ(Game().countBaskets, baskets + 1);
}

TEST_F(CandyBasket, ACaterpillarUnderACandyThatVanishesGoesBack) {
    // It then goes with its balloon.
    const Ref<Node> candy = SendRimboAfterACandyOnHisLeft();
    RimboScript& rimbo = *Game().rimbol;
    const Vec3 home = rimbo.positionNearBasket;
    ASSERT_EQ(rimbo.CurrentAnimation, "walk");
    candy->Destroy();

    EXPECT_LT(WaitUntil([&] { return rimbo.CurrentAnimation.starts_with("idle"); }, 8), 8);
    EXPECT_NEAR(rimbo.node().position().x, home.x, 1e-3f);
}

TEST_F(CandyBasket, ACandyThatTouchesAWalkingCaterpillarIsGrabbedToTheEnd) {
    const Ref<Node> candy = SendRimboAfterACandyOnHisLeft();
    RimboScript& rimbo = *Game().rimbol;
    ASSERT_EQ(rimbo.CurrentAnimation, "walk");

    // It drops onto the body while the walk still has a way to go.
    candy->SetParent(nullptr, Engine::Keep::WorldPose);
    candy->SetPosition(Vec2(NodeAt("Rimbo/Body")->position()) + Vec2(0, -0.2f));
    candy->Get<Engine::RigidBody>()->simulated = true;
    ASSERT_LT(WaitUntil([&] { return rimbo.CurrentAnimation == "grab"; }, 0.1f), 0.1f);
    ASSERT_TRUE(rimbo.twnWalk.isActive());

    // The walk ends under the grab, which plays on with the mouth open.
    WaitUntil([&] { return !rimbo.twnWalk.isActive(); }, 1);
    for (int frame = 0; frame < 6; ++frame) {
        Wait(1 / 60.f);
        ASSERT_EQ(rimbo.CurrentAnimation, "grab") << frame;
        ASSERT_TRUE(rimbo.rot->isEnabled()) << frame;
    }
    EXPECT_LT(WaitUntil([&] { return rimbo.CurrentAnimation != "grab"; }, 3), 3);
    EXPECT_FALSE(rimbo.rot->isEnabled());
}

TEST_F(CandyBasket, ACaterpillarFacingACandyWalksToItWithoutAJump) {
    WaitForThePhase();
    RimboScript& tumbo = *Game().tumbol;
    WaitUntil([&] { return tumbo.CurrentAnimation.starts_with("idle"); }, 10);
    // Just in front of Tumbo's face, so it needs no turn.
    const Ref<Node> candy = All<BallonScript>().front()->candy;
    const Vec3 before = tumbo.node().position();
    candy->SetPosition(Vec2(before.x - 1, 2));
    Game().LimitsBaskets(candy);
    EXPECT_EQ(tumbo.CurrentAnimation, "walk");
    EXPECT_FLOAT_EQ(tumbo.node().localScale().x, -1);
    EXPECT_NEAR(tumbo.node().position().x, before.x, 1e-3f);
}

TEST_F(CandyBasket, ACandyDroppedIntoAMouthIsEatenOnce) {
    WaitForThePhase();
    const Ref<Node> candy = All<BallonScript>().front()->candy;
    candy->SetParent(nullptr, Engine::Keep::WorldPose);
    candy->SetPosition(Vec2(Game().rimbol->rot->node().position()) + Vec2(0, 0.2f));
    candy->Get<Engine::RigidBody>()->simulated = true;
    WaitUntil([&] { return !candy; }, 2);
    Wait(0.2f);
    EXPECT_EQ(Count("2 husenucja"), 1);
}

TEST_F(CandyBasket, AWrongCandyIsFetchedByTheNearerCaterpillarAndEaten) {
    WaitForThePhase();
    // A heart lying in the star basket, which is Rimbo's.
    const auto basket = Game().basketsList.at(0)->Get<BasketScript>();
    BallonScript& balloon = *All<BallonScript>().front();
    const Ref<Node> candy = balloon.candy;
    candy->SetParent(nullptr);
    candy->Get<CandyScript>()->SetEnabled(false);
    candy->SetPosition(Vec2(basket->node().position()) + Vec2(0, 0.1f));
    Game().RimbolEatCandyInBasket(basket, candy);

    RimboScript& rimbo = *Game().rimbol;
    const auto order = [](const auto& drawn) { return drawn->drawOrder(); };
    const auto& parts = rimbo.bodyParts;
    const auto restingOrders = [&] {
        std::vector<int> orders;
        for (const auto& part : parts) orders.push_back(part->sortingOrder);
        return orders;
    };
    const std::vector<int> resting = restingOrders();
    bool held = false;
    WaitUntil(
        [&] {
            if (!held && candy && candy->parent() && candy->parent()->IsWithin(rimbo.node())) {
                held = true;
                // In front of the body, the face and the basket it came from; the fingers close over it.
                const auto sweet = candy->Get<Engine::SpriteRenderer>();
                EXPECT_GT(order(sweet), order(parts.at(0)));
                EXPECT_GT(order(sweet), order(parts.at(2)));
                EXPECT_LT(order(sweet), order(parts.at(1)));
                for (const auto& element : basket->elementsList) EXPECT_GT(order(parts.at(0)), order(element));
            }
            return !candy;
        },
        20);
    EXPECT_TRUE(held);
    EXPECT_FALSE(candy);
    EXPECT_TRUE(Game().candysEat.empty());
    EXPECT_EQ(Count("1 husenucja"), 1);
    // Back beside its basket, idling.
    WaitUntil([&] { return std::abs(rimbo.node().position().x - rimbo.positionNearBasket.x) < 1e-3f; }, 10);
    Wait(0.1f);
    EXPECT_TRUE(rimbo.CurrentAnimation.starts_with("idle"));
    EXPECT_EQ(restingOrders(), resting);
    EXPECT_LT(order(parts.at(1)), order(basket->elementsList.at(0)));
}

TEST_F(CandyBasket, AWrongCandyThatIsClearedAwayIsNotFetched) {
    WaitForThePhase();
    const Ref<Node> candy = All<BallonScript>().front()->candy;
    Game().RimbolEatCandyInBasket(nullptr, candy);
    candy->Destroy();
    Wait(0.1f);
    Game().CheckCandys();
    EXPECT_TRUE(Game().candysEat.empty());
    EXPECT_TRUE(Game().rimbol->CurrentAnimation.starts_with("idle"));
}

TEST_F(CandyBasket, TwoReadyCaterpillarsTakeOneStepOnly) {
    WaitForThePhase();
    Game().stageGame = StagesGame::Stage10; // As if the camera had just moved.
    Game().PlayStory(0);
    Game().PlayStory(0);
    Wait(0.2f);
    EXPECT_EQ(Game().stageGame, StagesGame::Stage11);
    EXPECT_EQ(Count("Story: Stage10"), 1);
    EXPECT_EQ(Count("Story: Stage11"), 0);
}

TEST_F(CandyBasket, PlayedToTheEndTheCameraWidensAndThePanelShowsOnce) {
    Do("play");
    EXPECT_EQ(Count("won MiniGame14 stars=3"), 1);
    EXPECT_FLOAT_EQ(Engine::Camera::main()->size, 6.6f);
    EXPECT_EQ(Count("Story: Stage11"), 1);
    EXPECT_EQ(Game().countBaskets, 6);
}

class CandyBasketScreens : public Testing::GameTest, public testing::WithParamInterface<Engine::Size> {};

TEST_P(CandyBasketScreens, BothCaterpillarsAreWhollyInSightInEveryPhase) {
    options.size = GetParam();
    Start("MiniGame14");
    auto& game = *BallsAndSweetController::Instance;
    const auto camera = Engine::Camera::main();
    for (int phase = 0; phase < 4; ++phase) {
        WaitUntil([&] { return game.isPaying; }, 40);
        Wait(3); // The camera has settled and the balloons fly.
        // Clear of the edges by a little, so that no tail seems to touch them.
        const Engine::Rect whole = camera->visibleRect();
        const Engine::Rect view{whole.min + Vec2(0.25f), whole.max - Vec2(0.25f)};
        for (const auto& caterpillar : {game.rimbol, game.tumbol}) {
            const Engine::Rect drawn = caterpillar->Character->bounds();
            EXPECT_GE(drawn.min.x, view.min.x) << "phase " << phase << ", " << caterpillar->node().name;
            EXPECT_LE(drawn.max.x, view.max.x) << "phase " << phase << ", " << caterpillar->node().name;
            EXPECT_GE(drawn.min.y, view.min.y) << "phase " << phase << ", " << caterpillar->node().name;
        }
        for (int coin = 0; coin < 10; ++coin) CoinScript::OnFlyCompleted();
        WaitUntil([&] { return !game.isPaying; }, 5);
    }
}

TEST_P(CandyBasketScreens, NoBalloonThatCanBeTappedOverlapsTheBackButton) {
    options.size = GetParam();
    Start("MiniGame14");
    auto& game = *BallsAndSweetController::Instance;
    const Engine::Rect back = NodeAt("Back Canvas/Safe Area/Back")->Get<Engine::RectTransform>()->screenRect();
    // On each way in each phase, camera moves included: how near the touch area of any balloon came to the button's,
    // in pixels apart on the side where they are furthest apart; at or below 0 they overlap.
    std::map<std::pair<int, int>, float> nearest;
    int phase = 0;
    const auto watch = [&] {
        for (const auto& balloon : All<BallonScript>()) {
            const auto area = Engine::TouchArea(balloon->node());
            if (!area) continue;
            const Vec2 apart = glm::max(area->min - back.max, back.min - area->max);
            const float clear = std::max(apart.x, apart.y);
            const auto [slot, added] = nearest.try_emplace({phase, static_cast<int>(balloon->path)}, clear);
            if (!added) slot->second = std::min(slot->second, clear);
        }
        return false;
    };
    for (; phase < 4; ++phase) {
        WaitUntil([&] { return watch(), game.isPaying; }, 40);
        // With every balloon popped the next five take the five ways in turn; in this time they have gone all the
        // way, and from four baskets on the short ways back again.
        for (const auto& balloon : All<BallonScript>()) balloon->DeleteBalloon();
        driver->WaitUntil(watch, 40);
        for (int coin = 0; coin < 10; ++coin) CoinScript::OnFlyCompleted();
        WaitUntil([&] { return watch(), !game.isPaying; }, 5);
    }
    for (phase = 0; phase < 4; ++phase)
        for (int path = 1; path <= 5; ++path) {
            const auto seen = nearest.find({phase, path});
            ASSERT_NE(seen, nearest.end()) << "no balloon took way " << path << " in phase " << phase;
            EXPECT_GT(seen->second, 0) << "phase " << phase << ", way " << path;
        }
}

INSTANTIATE_TEST_SUITE_P(, CandyBasketScreens,
                         testing::Values(Engine::Size{1280, 720}, Engine::Size{1024, 768}, Engine::Size{1600, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

/// A caterpillar's figure as the game places it: facing right, at scale 1.2.
class CandyBasketFigure : public Testing::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    CandyBasketFigure() {
        LoadScene(fmt::format("nodes: [{{name: Figure, scale: 1.2, SkeletonAnimation: {{skeleton: "
                              "minigames/candy_basket/{}, flipX: true}}}}]",
                              GetParam()));
        figure = Get<Engine::SkeletonAnimation>("Figure");
    }

    /// How far a foot strays over the ground during any one footfall while the figure runs right at that speed.
    float Slide(const std::string& animation, float speed) {
        constexpr float step = 0.002f;
        float worst = 0;
        for (const char* name : {"FootL1", "FootR2", "FootL4"}) {
            figure->SetData(figure->data()); // At rest, to find the ground.
            const Engine::Bone foot = figure->FindBone(name);
            const float ground = foot.position().y;
            figure->state().SetAnimation(0, animation, true);
            figure->Advance(1);
            float footfall = 0;
            bool planted = false;
            int samples = 0;
            for (float time = 0; time < 2; time += step) {
                figure->Advance(step);
                if (foot.position().y > ground + 0.005f) {
                    planted = false;
                    continue;
                }
                const float x = foot.position().x + speed * time; // Where it would be on the grass.
                if (!planted) footfall = x;
                planted = true;
                worst = std::max(worst, std::abs(x - footfall));
                ++samples;
            }
            EXPECT_GT(samples, 200) << name << " hardly touches the ground";
        }
        return worst;
    }

    Ref<Engine::SkeletonAnimation> figure;
};

TEST_P(CandyBasketFigure, FeetDoNotSlideAtTheirDesignedSpeeds) {
    EXPECT_LT(Slide("OldAnim/walk", 13), 0.08f);
    EXPECT_LT(Slide("OldAnim/pull", 6), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Both, CandyBasketFigure, testing::Values("rimbo", "tumbo"),
                         [](const auto& test) { return test.param; });

}
