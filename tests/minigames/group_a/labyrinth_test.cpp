/*
 * Plays minigame 15, in which berries drop onto tipping planks and Pimlo walks along a row of
 * stones with a basket to catch them. The tests let berries fall and time them, place one by hand,
 * or report catches straight to the controller when only the counting matters. Most take the
 * basket away first, because a chance catch would change the count, the sounds and Pimlo's pose.
 * Movement and poses are read from the scene's nodes and skeletons, so the checks depend on the
 * waits before them.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_a/labyrinth/berry_script.h"
#include "minigames/group_a/labyrinth/labyrinth_controller.h"
#include "minigames/group_a/labyrinth/pimlo_script.h"
#include "minigames/group_a/labyrinth/plane_script.h"
#include "minigames/group_a/labyrinth/platform_script.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"

namespace {

// When a berry was first seen and its x at that moment, before planks could push it aside.
struct Drop {
    float time;
    float x;
};

class Labyrinth : public Testing::GameTest {
protected:
    void SetUp() override { Start("MiniGame15"); }

    /// So that no berry is caught by chance.
    static void TakeTheBasketAway() { NodeAt("Pimlo/Basket")->SetActive(false); }

    // The skeleton that plays the pose is looked for from the plank's node upwards through its
    // parents.
    static std::string PoseOf(const char* platform) {
        return NodeAt(platform)->GetInParents<Engine::SkeletonAnimation>()->animationName();
    }

    /// Lays the next berry to come on a plank, still, so far to the right of its peg.
    Ref<BerryScript> BerryOn(const char* platform, float along = 0) {
        WaitUntil([] { return !All<BerryScript>().empty(); });
        const auto berry = All<BerryScript>().front();
        // The further from the peg, the higher the berry is set, to clear a leaning plank: 0.7
        // along gives 0.45 + 0.21 = 0.66 above it.
        berry->node().SetPosition(Vec2(NodeAt(platform)->position()) + Vec2(along, 0.45f + std::abs(along) * 0.3f));
        // Takes away the speed of its fall, which would otherwise strike the plank.
        berry->rigidbody2D->velocity = Vec2(0);
        return berry;
    }

    // The sign of x tells which way Pimlo faces: positive is right, negative left.
    static Vec2 Scale() { return NodeAt("Pimlo")->localScale(); }
};

class LabyrinthInRussian : public Labyrinth {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which starts the game.
        options.language = "Russian";
        Labyrinth::SetUp();
    }
};

TEST_F(LabyrinthInRussian, PimloMovesHisMouthWhileHePraisesACatch) {
    WaitUntil([] { return !All<BerryScript>().empty(); });
    const auto berry = All<BerryScript>().front();
    berry->node().SetPosition(Vec2(NodeAt("Pimlo/Basket")->position()) + Vec2(0, 1.5f));
    berry->rigidbody2D->velocity = Vec2(0);
    WaitUntil([] { return LabyrinthController::Instance->catches() == 1; }, 5);
    // One catch is enough; another could bring a new praise and set his mouth moving again.
    TakeTheBasketAway();
    const std::string said = transcript();
    const std::size_t line = said.rfind("sound VOICE ");
    ASSERT_NE(line, std::string::npos) << "Pimlo praises the catch";
    // The name begins after the 12 characters of the marker and ends at the next space or line
    // break, or at the end of the transcript if neither follows.
    const std::string praise = said.substr(line + 12, said.find_first_of(" \n", line + 12) - line - 12);
    auto& pimlo = *NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    ExpectTalking(pimlo, praise);
    Wait(0.5f);
    EXPECT_FALSE(pimlo.state().current(1)) << "his mouth rests after " << praise;
}

TEST_F(Labyrinth, BatchesGrowEveryThreeAndEachBagUsesEveryPlace) {
    TakeTheBasketAway();
    std::vector<Drop> drops;
    // Inserting succeeds only the first time a berry is met, so one that stays for many frames is
    // recorded once.
    std::set<Ref<BerryScript>> seen;
    WaitUntil(
        [&] {
            for (const auto& berry : All<BerryScript>())
                if (seen.insert(berry).second) drops.push_back({Time::realNow(), berry->node().position().x});
            return drops.size() >= 36; // Twelve batches, and the first of five.
        },
        120);
    ASSERT_GE(drops.size(), 36u);

    EXPECT_NEAR(drops.front().time - SceneStart(), 1.5f, 0.05f);
    // A batch begins every five seconds, half a second after the tilt.
    const std::vector<int> sizes{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    // Runs on through all batches. The second berry of the fifth batch is drops[6], due 5 * 4 +
    // 0.5 = 20.5 s after the first. The sizes add up to 30, so after the loop this index points at
    // the berry that opens the thirteenth batch, 60 s in.
    std::size_t next = 0;
    for (std::size_t batch = 0; batch < sizes.size(); ++batch)
        for (int berry = 0; berry < sizes[batch]; ++berry, ++next)
            EXPECT_NEAR(drops[next].time - drops.front().time, 5.f * batch + 0.5f * berry, 0.05f) << next;
    EXPECT_NEAR(drops[next].time - drops.front().time, 60.f, 0.05f) << "the thirteenth batch";

    // Goes through the berries in whole groups of five; an incomplete group at the end is left
    // out, as it could not show all five places.
    for (std::size_t bag = 0; bag + 5 <= drops.size(); bag += 5) {
        std::set<int> places;
        // Tenths of a unit as whole numbers, so that tiny differences in x do not pass for
        // different places.
        for (std::size_t i = bag; i < bag + 5; ++i) places.insert(static_cast<int>(std::round(drops[i].x * 10)));
        EXPECT_EQ(places.size(), 5u) << "bag from berry " << bag;
    }
}

TEST_F(Labyrinth, EveryBerryReachesTheGroundAndSaddensPimlo) {
    TakeTheBasketAway();
    std::vector<std::pair<float, Ref<BerryScript>>> seen;
    WaitUntil(
        [&] {
            for (const auto& berry : All<BerryScript>())
                if (std::ranges::find(seen, berry, &decltype(seen)::value_type::second) == seen.end())
                    seen.emplace_back(Time::realNow(), berry);
            // Watching goes on 15 seconds past the last birth time that is checked below, so that
            // even a slow berry has time to reach the ground.
            return Time::realNow() > SceneStart() + 50;
        },
        60);

    int gone = 0;
    // A reference turns false once its berry is gone, so the list tells which ones are left.
    for (const auto& [born, berry] : seen) {
        if (born < SceneStart() + 35) { // Some tumble for a while.
            EXPECT_FALSE(berry) << "a berry born at " << born << " is still at " << berry->node().position().x << ", "
                                << berry->node().position().y;
        }
        gone += !berry;
    }
    EXPECT_GE(gone, 12);
    // Each berry that is gone must have made one sound on the ground, and none may have rung the
    // bell of a catch.
    EXPECT_EQ(Count("klybnika padaet na zemlju"), gone);
    EXPECT_EQ(Count("score bell"), 0);

    const auto pimlo = NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    WaitUntil([&] { return pimlo->animationName() == "Sad"; }, 10);
    EXPECT_EQ(pimlo->AttachmentIn("Mouth1"), "Pimlo/Mouth1");
}

TEST_F(Labyrinth, CatchesInOneFrameEachFillAnIconAndTheLastWinsOnce) {
    TakeTheBasketAway();
    auto& game = *LabyrinthController::Instance;
    // True reports a catch and false a miss, so these three calls in one frame must fill exactly
    // two icons.
    game.Repeat(true);
    game.Repeat(true);
    game.Repeat(false);
    // The icons take a moment to fill, and the count below accepts only those that are completely
    // full.
    Wait(0.4f);
    const auto filled = [&] {
        int count = 0;
        for (int i = 1; i <= game.icons(); ++i)
            count += NodeAt(fmt::format("Icons/{}/Fill", i))->Get<Engine::Image>()->fillAmount == 1;
        return count;
    };
    EXPECT_EQ(filled(), 2);

    // With the two catches before, this is five more than there are icons; the count must stop at
    // their number and the win must come once.
    for (int i = 0; i < game.icons() + 3; ++i) game.Repeat(true);
    EXPECT_TRUE(game.isWon());
    EXPECT_EQ(game.catches(), game.icons());
    Wait(0.9f);
    EXPECT_EQ(Count("finish 2"), 0) << "the panel waits a second";
    Wait(20);
    EXPECT_EQ(filled(), game.icons());
    EXPECT_EQ(Count("finish 2"), 1);
    EXPECT_EQ(Count("fireworks"), 1) << "one bonus game";
}

TEST_F(Labyrinth, PimloReachesATileInAThirdOfASecondAndFacesTheWayHeGoes) {
    TakeTheBasketAway();
    Wait(1.5f);
    struct Step {
        float tile;
        bool facesRight;
    };
    // Beyond the ends he turns round to face the middle, and from there walks on facing forwards.
    const std::vector<Step> steps{{3.5f, true},  {6.3f, false}, {3.5f, false},
                                  {-6.3f, true}, {-3.5f, true}, {-4.9f, false}};
    for (const auto& [tile, facesRight] : steps) {
        Ref<Node> stone;
        // Finds the stone by its x, within a hundredth of a unit; if no stone lies there the
        // reference stays empty and the test stops.
        for (const auto& each : All<PlaneScript>())
            if (std::abs(each->node().position().x - tile) < 0.01f) stone = &each->node();
        ASSERT_TRUE(stone) << tile;
        Tap(stone);
        Wait(0.34f);
        EXPECT_NEAR(NodeAt("Pimlo")->position().x, tile, 0.01f) << tile;
        // Going from 3.5 to 6.3 he walks right but must end up facing left; the step back to 3.5
        // then leaves him facing left.
        EXPECT_EQ(Scale().x > 0, facesRight) << tile;
        Wait(1);
    }
}

TEST_F(Labyrinth, ATapOnHisWaySendsHimOnAtARunUntilHeGetsThere) {
    TakeTheBasketAway();
    Wait(1.5f);
    const auto stone = [](float tile) {
        Ref<Node> found;
        for (const auto& each : All<PlaneScript>())
            if (std::abs(each->node().position().x - tile) < 0.01f) found = &each->node();
        return found;
    };
    const auto pimlo = NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    Tap(stone(6.3f));
    Wait(0.1f);
    // The time is taken just before the second tap, as the new move gets its own 0.3 s, however
    // far the first had come.
    const float sent = Time::now();
    Tap(stone(-2.1f));
    // The first move ends in this time, beyond the right end; he runs on all the same.
    while (std::abs(NodeAt("Pimlo")->position().x + 2.1f) > 0.001f && Time::now() < sent + 1) {
        // Checked on every frame, so even one frame of standing still or facing right on the way
        // fails.
        ASSERT_EQ(pimlo->animationName(), "Walk") << Time::now() - sent;
        ASSERT_LT(Scale().x, 0) << Time::now() - sent;
        driver->Step();
    }
    // Fails as well if he never got there, because the loop then gives up only after a whole
    // second.
    EXPECT_LT(Time::now() - sent, 0.34f);
    // He is given one more frame to change from walking to standing.
    driver->Step();
    EXPECT_EQ(pimlo->animationName(), "Idle3");
    EXPECT_LT(Scale().x, 0);
}

TEST_F(Labyrinth, PimloHurriesHisStepsSoThatHisFeetKeepTheirPlaces) {
    TakeTheBasketAway();
    Wait(1.5f);
    // Every move takes the same 0.3 s, so the further he goes the faster his steps must be; the last two end beyond
    // the ends of the floor, where he turns about as he stops.
    const struct {
        float tile;
        int tiles;
    } moves[] = {{2.1f, 1}, {0.7f, 1}, {3.5f, 2}, {0.7f, 2}, {-4.9f, 4}, {-6.3f, 1}, {6.3f, 9}};
    for (const auto& [tile, tiles] : moves) {
        Ref<Node> stone;
        for (const auto& each : All<PlaneScript>())
            if (std::abs(each->node().position().x - tile) < 0.01f) stone = &each->node();
        ASSERT_TRUE(stone) << tile;
        // Makes sure he starts where the table assumes, at 1.4 units a tile. The last move, from
        // -6.3 to 6.3, is 12.6 units or nine tiles, so it needs nine times the speed of a single
        // tile.
        ASSERT_NEAR(std::abs(tile - NodeAt("Pimlo")->position().x), 1.4f * tiles, 0.01f) << tile;
        Tap(stone);
        const auto feet = Testing::Footing::Watch(*driver, 0.6f); // The move, and his settling after it.
        // The watch may report other figures too, so his is picked by name.
        const auto pimlo = std::ranges::find(feet, "Pimlo", &Testing::Footing::Figure::name);
        ASSERT_NE(pimlo, feet.end());
        EXPECT_LT(pimlo->slide, 0.05f) << tiles << " tiles to " << tile;
        Wait(1);
    }
}

TEST_F(Labyrinth, PlanksTipBerriesOffUnlessFrozenToTheRight) {
    TakeTheBasketAway();
    BerryOn("Platforms/Low Left/Plank");
    // A frozen plank must still hold its pose a full second after the berry was laid on it.
    Wait(1);
    EXPECT_EQ(PoseOf("Platforms/Low Left/Plank"), "turn_right");
    EXPECT_FALSE(NodeAt("Platforms/Low Left/Plank")->Get<PlatformScript>()->isTipping());

    BerryOn("Platforms/Low Right/Plank");
    WaitUntil([] { return PoseOf("Platforms/Low Right/Plank") == "fall_to_the_right"; }, 1);
    EXPECT_TRUE(NodeAt("Platforms/Low Right/Plank")->Get<PlatformScript>()->isTipping());

    // A free plank tips against its lean, and the end coming up throws the berry that lay there.
    const auto plank = NodeAt("Platforms/Top Middle/Plank")->Get<PlatformScript>();
    // The lean decides where the berry goes and which way the plank must tip, so any tipping under
    // way has to finish first.
    WaitUntil([&] { return !plank->isTipping(); }, 5);
    const bool leansRight = plank->leansRight();
    const auto thrown = BerryOn("Platforms/Top Middle/Plank", leansRight ? 0.7f : -0.7f);
    WaitUntil([&] { return plank->isTipping(); }, 1);
    EXPECT_EQ(PoseOf("Platforms/Top Middle/Plank"), leansRight ? "fall_to_the_left" : "fall_to_the_right");
    // Measured once the plank has begun to tip, so the rise of 0.4 is the throw and not the way
    // the berry was laid.
    const float lying = thrown->node().position().y;
    WaitUntil([&] { return thrown->node().position().y > lying + 0.4f; }, 2);
    // Either the berry has already gone, or it has left the plank sideways; the null test comes
    // first because a berry that is gone has no node.
    WaitUntil([&] { return !thrown || std::abs(thrown->node().position().x - plank->node().position().x) > 1.5f; }, 3);
}

}

namespace {

TEST_F(Labyrinth, AfterTheWinNoBerriesComeUntilReleaseStartsOver) {
    TakeTheBasketAway();
    auto& game = *LabyrinthController::Instance;
    // The first berry comes after 1.5 s, so the win happens while the game is already dropping
    // them.
    Wait(2);
    for (int i = 0; i < game.icons(); ++i) game.Repeat(true);
    ASSERT_TRUE(game.isWon());
    std::set<Ref<BerryScript>> seen;
    // Notes every berry present and answers how many of them had not been seen before.
    const auto newcomers = [&] {
        int count = 0;
        for (const auto& berry : All<BerryScript>()) count += seen.insert(berry).second;
        return count;
    };
    Wait(1);
    // Called only to note the berries already there, so that they are not taken for new ones
    // below.
    newcomers();
    // Eighty steps of 0.1 s make eight seconds, more than the five between batches, so at least
    // one batch would have shown.
    for (int step = 0; step < 80; ++step, Wait(0.1f)) EXPECT_EQ(newcomers(), 0) << "after the win";

    game.Release();
    EXPECT_FALSE(game.isWon());
    Wait(0.4f);
    EXPECT_EQ(NodeAt("Icons/1/Fill")->Get<Engine::Image>()->fillAmount, 0);
    // With the 0.4 s already waited, this allows two seconds from the release, a little more than
    // the 1.5 s before the first berry of a new game.
    WaitUntil([&] { return newcomers() > 0; }, 1.6f);
    game.Repeat(true);
    // Counting starts from zero again, so the first catch after the release is number one.
    EXPECT_EQ(game.catches(), 1);
}

}
