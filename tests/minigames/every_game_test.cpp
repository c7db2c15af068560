// What every game must do, whatever it is about. A game comes under these tests by having a player.

#include "support/game/game_test.h"

using Engine::Size;

namespace {

// Rounds() takes its index modulo 3, which must match the number of entries here.
constexpr Size screens[] = {{1280, 720}, {1024, 768}, {1600, 720}};

struct Round {
    std::string scene;
    int level = 0;
    bool clumsy = false;
    Size screen;

    // Serves as the GoogleTest parameter name, so it must be unique and scene names may hold only
    // letters, digits and underscores.
    std::string Name() const {
        return fmt::format("{}_Level{}_{}_{}x{}", scene, level, clumsy ? "Clumsy" : "Careful", screen.x, screen.y);
    }
};

/// Every sub-level and every screen in both styles, though not every pairing of the two.
std::vector<Round> Rounds() {
    std::vector<Round> rounds;
    for (const auto& [scene, makePlayer] : Drive::Players()) {
        const int levels = makePlayer()->levelCount();
        // At least three turns, so that a game with one level still meets all three screens in
        // both styles. The clumsy round is one screen ahead: for i = 2 careful play gets
        // screens[2] and clumsy play screens[0]. A player must report at least one level, as `i %
        // levels` divides by it.
        for (int i = 0; i < std::max(levels, 3); ++i)
            for (const bool clumsy : {false, true})
                rounds.push_back({scene, i % levels, clumsy, screens[(i + clumsy) % 3]});
    }
    return rounds;
}

std::vector<std::string> Games() {
    std::vector<std::string> scenes;
    for (const auto& [scene, makePlayer] : Drive::Players()) scenes.push_back(scene);
    return scenes;
}

/// Each test has a seed of its own, and the same one in every run.
std::uint64_t SeedFrom(std::string_view name) {
    std::uint64_t seed = 0;
    // The cast gives the same seed whether or not char is signed. "ab" yields 97 * 31 + 98 = 3105.
    for (const char letter : name) seed = (seed * 31 + static_cast<unsigned char>(letter)) % 100'003;
    return seed;
}

template <class Param>
class GameRun : public Testing::GameTest, public testing::WithParamInterface<Param> {
protected:
    // The name of a parameterized test includes its parameter, so the same test gets another seed
    // for another game or round.
    GameRun() { seed = SeedFrom(testing::UnitTest::GetInstance()->current_test_info()->name()); }

    void TearDown() override {
        // The base goes first, so that a failure it reports also gets the seed and transcript
        // printed.
        GameTest::TearDown();
        if (HasFailure()) fmt::print("seed {}:\n{}", seed, transcript());
    }
};

using EveryRound = GameRun<Round>;
using EveryGame = GameRun<std::string>;

TEST_P(EveryRound, IsWon) {
    const Round& round = GetParam();
    options.size = round.screen;
    options.language = round.clumsy ? "Russian" : "English";
    Start(round.scene);
    Do(fmt::format("play {} {}", round.level, round.clumsy ? "clumsy" : ""));

    // Three stars are demanded of careful play where play decides them. Otherwise the pattern ends
    // after "stars=" and leaves the number open.
    const bool allStars = !round.clumsy && Drive::Players().at(round.scene)()->starsDependOnPlay();
    EXPECT_EQ(Count(fmt::format("won {} stars={}", round.scene, allStars ? "3" : "")), 1);
}

TEST_P(EveryGame, CanBeWonAfterAMonkey) {
    Start(GetParam());
    Do("monkey 60 stay; play");
    EXPECT_EQ(Count("won"), 1);
}

TEST_P(EveryGame, CanBeWonWithTestAds) {
    options.testAds = true;
    options.language = "Russian";
    Start(GetParam());
    Do("play");
    EXPECT_EQ(Count("won"), 1);
}

TEST_P(EveryGame, CanBeLeftAtAnyMomentAndWonAfterwards) {
    Start();
    for (const float seconds : {0.2f, 2.5f, 6.3f, 11.7f, 23.f}) {
        // Escape comes while a finger is held down, after a different length of random play in
        // each visit. The scene must be left within 5 seconds.
        Do(fmt::format("goto {}; monkey {} stay; down 640 400; key escape; up", GetParam(), seconds));
        WaitUntil([] { return sceneName() != GetParam(); }, 5);
    }
    Do(fmt::format("goto {}; play", GetParam()));
    // One win in total, so the five abandoned visits must not have produced any.
    EXPECT_EQ(Count("won"), 1);
}

INSTANTIATE_TEST_SUITE_P(, EveryRound, testing::ValuesIn(Rounds()), [](const auto& test) { return test.param.Name(); });
INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(Games()), [](const auto& test) { return test.param; });
// Without players both lists are empty, which GoogleTest would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryRound);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}
