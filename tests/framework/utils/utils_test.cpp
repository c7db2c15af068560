/*
 * Checks the helpers for time stamps, random choice, text, fading and settings lookup. The wall
 * clock is set and moved by hand, so the stamps do not depend on the day of the run. Stamps pass
 * through the preferences, and the fade runs as a coroutine over frames.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/ui/canvas_group.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/utils/utils.h"
#include "support/framework_test.h"

namespace {

using namespace Zelk;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::MatchesRegex, testing::UnorderedElementsAre,
    testing::UnorderedElementsAreArray;
using namespace std::chrono_literals;
using Engine::Preferences;
using Engine::WallClock;

using Utilities = Testing::FrameworkTest;

TEST_F(Utilities, AStampNamesOneInstantInEveryTimeZone) {
    WallClock::SetNow({});
    WallClock::SetUtcOffset(3h);
    Utils::SetCurrentTimeToPref("seen");
    EXPECT_EQ(Preferences::GetString("seen"), "-8602016068854775808");
    EXPECT_FALSE(Utils::HasTimePassed("seen", 0));

    // The offset changes by eleven hours but the span does not: exactly 48 hours are not yet more
    // than 2 days, and one second later they are. A plain number means days, while the 49 hours
    // below are a duration.
    WallClock::SetUtcOffset(-8h);
    WallClock::Advance(48h);
    EXPECT_FALSE(Utils::HasTimePassed("seen", 2));
    WallClock::Advance(1s);
    EXPECT_TRUE(Utils::HasTimePassed("seen", 2));
    EXPECT_FALSE(Utils::HasTimePassed("seen", 49h));
}

TEST_F(Utilities, ADamagedStampGivesTheDefault) {
    // The last stamp fits in 64 bits, unlike the one before it, but is still refused as a time.
    for (const char* stamp : {"", "soon", "12x", "99999999999999999999", "4000000000000000000"}) {
        Preferences::SetString("seen", stamp);
        EXPECT_TRUE(Utils::HasTimePassed("seen", 1)) << stamp;
        EXPECT_FALSE(Utils::HasTimePassed("seen", 1, false)) << stamp;
    }
}

TEST_F(Utilities, WeightedDrawsStayInTheTable) {
    const auto lookups = WeightedRandom::CalcLookups({1, 1, 2});
    // These are running sums over the total of 4: 1/4, 2/4 and 4/4. A draw equal to a bound
    // belongs to it, so 0.25 gives 0 and 0.3 gives 1.
    EXPECT_THAT(lookups, ElementsAre(0.25f, 0.5f, 1.f));
    for (const auto& [draw, index] : {std::pair{0.f, 0}, {0.25f, 0}, {0.3f, 1}, {0.6f, 2}, {1.f, 2}})
        EXPECT_EQ(WeightedRandom::BinarySearch(draw, lookups), index) << draw;
    // When the last sum stays a little below 1, a draw above it still gives the last index.
    EXPECT_EQ(WeightedRandom::BinarySearch(1, {0.5f, 0.99999f}), 1);
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST_F(Utilities, ARandomListRepeatsItsCycleUntilItIsShuffledAgain) {
    Utility::RandomList<int> list{1, 2, 3, 4, 5, 6};
    const auto cycle = [&] {
        std::vector<int> drawn(list.size());
        for (int& each : drawn) each = list.Get();
        return drawn;
    };
    const auto first = cycle();
    EXPECT_THAT(first, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(cycle(), first);
    list.ForceShuffle();
    EXPECT_NE(cycle(), first);
    EXPECT_EQ(Utility::RandomList<int>().Get(), 0);
}

TEST_F(Utilities, RandomChoicesHonourTheirCondition) {
    // One number is even and one child has a group, so each pick has a single right answer and
    // twenty rounds would show an ignored condition.
    const std::vector numbers{1, 2, 3, 5};
    const Ref<Node> shelf = Node::Create("Shelf");
    Node::Create("Bare", shelf);
    const auto group = Node::Create("Grouped", shelf)->Add<Engine::CanvasGroup>();

    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Utils::GetRandomElement(numbers, [](int n) { return n % 2 == 0; }), 2);
        // The condition returns the component, and that is what is handed back, not the node.
        EXPECT_TRUE(Utils::GetRandomElement(*shelf, [](Node& node) { return node.Get<Engine::CanvasGroup>(); }) ==
                    group);
    }
    EXPECT_THAT(Utils::Shuffle(numbers), UnorderedElementsAreArray(numbers));
    EXPECT_THROW(Utils::GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(Utilities, Texts) {
    // Finished references are removed without being decoded; one with no semicolon stays.
    EXPECT_EQ(Utils::UnencodeHtml("A&#38;B&#1;&#open"), "AB&#open");
    EXPECT_EQ(Utils::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Utils::ToEnum("rUSSIAN", Language::None), Language::Russian);
    EXPECT_EQ(Utils::ToEnum("Elvish", Language::English), Language::English);
    EXPECT_EQ(Utils::ConvertToString(std::vector{"a", "b"}), "Length = 2\n0:\ta\n1:\tb\n");
    EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"k", 1}}), "Length = 1\nk:\t1\n");
    // The second matcher is another call, so the id must be the same both times.
    EXPECT_THAT(Utils::GetUID(), AllOf(MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"), Utils::GetUID()));
}

TEST_F(Utilities, AGroupFadesWhileTheGameIsPaused) {
    const auto group = Node::Create("Panel")->Add<Engine::CanvasGroup>();
    bool done = false;
    // At scale 0 game time stands still, so the fade has to run on unscaled time to end after 0.5
    // seconds.
    Time::SetScale(0);
    CoroutineHandler::Start(Utils::FadeAction(group, 0, 0.5f, {group, [&] { done = true; }}));

    EXPECT_NEAR(RunUntil([&] { return done; }), 0.5f, 0.02f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->node().isActive());
}

TEST_F(Utilities, SettingsOfAnUnknownOrWrongTypeAreThePlainOnes) {
    for (const char* type : {"Nothing", "Zelk.ServiceFade", "Zelk.EditorZelkSettingsData"})
        EXPECT_EQ(Utils::CreateScriptableAsset<ZelkSettingsData>("path", type)->first_scene_name, "MainMenu");
    EXPECT_THAT(Utility::UsedAssemblies::TryGetTypes("Zelk"), Contains("Zelk.ServiceFade"));
    // The same type is listed under Zelk but must not be found in the custom group.
    EXPECT_FALSE(Utility::UsedAssemblies::TryGetType(Utility::UsedAssemblies::custom, "Zelk.ServiceFade"));
}

}
