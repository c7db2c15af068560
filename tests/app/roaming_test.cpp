// A small child left alone with the game from its start, across scenes, dialogs, the back key and the background.

#include "drive/game_facts.h"
#include "engine/platform/files.h"
#include "support/game/game_test.h"

using Engine::Size;

namespace {

struct Child {
    std::uint64_t seed;
    bool testAds;
    std::string language;
    Size screen;
};

class Roaming : public Testing::GameTest, public testing::WithParamInterface<Child> {
protected:
    void TearDown() override {
        GameTest::TearDown();
        if (HasFailure()) fmt::print("seed {}:\n{}", seed, transcript());
    }

    /// As `goto` does, though closing the test ads that come on the way, as a grown-up would.
    void GoTo(const std::string& scene) {
        SettleIn({});
        Drive::Game::SwitchTo(scene);
        SettleIn(scene);
    }

    /// Until no transition is going on, and the scene is the one named, if one is.
    void SettleIn(const std::string& scene) {
        const auto arrived = [&] { return (scene.empty() || sceneName() == scene) && !Drive::Game::IsChangingScene(); };
        for (int step = 0; !arrived(); ++step) {
            ASSERT_LT(step, 600) << "still on the way to " << scene;
            if (const Ref<Node> ad = Engine::World::FindNode("Test Ad"))
                Tap(ad->Find("Close Ad"));
            else
                Wait(0.1f);
        }
    }
};

// The monkey does not stop at the game's own quit question; the runner's frames go on after it all the same, so the
// games are still played in the state that it left.
TEST_P(Roaming, LeavesEveryGameToBeWon) {
    const Child& child = GetParam();
    seed = child.seed;
    options.testAds = child.testAds;
    options.language = child.language;
    options.size = child.screen;
    Start();
    Do("monkey 600 roam");
    EXPECT_EQ(Count("the monkey roamed for"), 1);

    for (const auto& [scene, makePlayer] : Drive::Players()) {
        const std::string won = fmt::format("won {} ", scene);
        const int before = Count(won);
        GoTo(scene);
        Do("play");
        EXPECT_EQ(Count(won), before + 1) << scene;
    }
}

/// What the runner prints for a roam from the start, in a fresh home.
std::string Roam(int seed) {
    static int runs = 0;
    const auto folder = Engine::Files::cacheFolder() / fmt::format("roam{}", ++runs);
    Engine::Files::CreateFolder(folder);
    const std::string line = fmt::format("echo 'monkey 300 roam' | '{}' --seed {} --home '{}' >'{}' 2>&1",
                                         (Engine::Files::programFolder() / "pimlo-drive").string(), seed,
                                         (folder / "home").string(), (folder / "output").string());
    EXPECT_EQ(std::system(line.c_str()), 0);
    return Engine::Files::Read(folder / "output");
}

TEST(RoamingRunner, TheSameSeedRoamsTheSameWay) {
    const std::string first = Roam(5);
    EXPECT_THAT(first, testing::HasSubstr("the monkey roamed for 300.0 s"));
    EXPECT_EQ(first, Roam(5));
    EXPECT_NE(first, Roam(6));
}

INSTANTIATE_TEST_SUITE_P(, Roaming,
                         testing::Values(Child{11, false, "English", {1280, 720}},
                                         Child{23, true, "Russian", {1024, 768}},
                                         Child{37, false, "Russian", {1600, 720}},
                                         Child{58, true, "English", {1280, 720}}),
                         [](const auto& test) { return fmt::format("Seed{}", test.param.seed); });

}
