/*
 * Plays the MiniGame11 memory game by tapping leaves and checks how its stages, mismatches and
 * stored progress behave. Leaves() waits for the branch to settle and sorts the leaves, and the
 * tests rely on that order to open a pair or a mismatch on purpose.
 */
#include "engine/platform/preferences.h"
#include "minigames/group_b/memory_pairs/leaf_controller.h"
#include "support/game/game_test.h"

using Engine::Preferences;
using Pelkor::MiniGame11::LeafController;

namespace {

constexpr const char* stageKey = "CountBerriesMiniGame11";

class MemoryPairs : public Testing::GameTest {
protected:
    /// Waits for the branch, and answers the leaves with each beside its twin.
    std::vector<Ref<LeafController>> Leaves() {
        WaitUntil([] { return Engine::World::FindNode("Branch") && NodeAt("Branch")->position().y == 0; });
        auto leaves = All<LeafController>();
        // Twins share a berry name and so end up side by side: 0 and 1 match, while 0 and 2 don't.
        std::ranges::sort(leaves, {}, [](const auto& leaf) { return leaf->berry()->name(); });
        return leaves;
    }

    void Open(const Ref<LeafController>& leaf) {
        Tap(leaf);
        Wait(0.4f);
    }
};

TEST_F(MemoryPairs, StagesGrowToFourPairsAndThenStartOver) {
    Start("MiniGame11");
    for (const std::size_t pairs : {2, 3, 4}) {
        const auto leaves = Leaves();
        ASSERT_EQ(leaves.size(), pairs * 2);
        for (const auto& leaf : leaves) Open(leaf);
        Wait(2.5f);
    }
    // Every stage has a second pair, but only the last has a fourth, hence three bells and one.
    EXPECT_EQ(Count("star bell 2"), 3);
    EXPECT_EQ(Count("star bell 4"), 1);
    EXPECT_EQ(Count("finish 2"), 1);

    Preferences::Reload();
    // Past four pairs the stored stage is back at 2.
    EXPECT_EQ(Preferences::GetInt(stageKey), 2);
}

TEST_F(MemoryPairs, AMismatchClosesAfterASecondAndAThirdLeafMustWait) {
    Start("MiniGame11");
    const auto leaves = Leaves();
    Open(leaves[0]);
    Open(leaves[2]);
    Tap(leaves[1]);
    EXPECT_FALSE(leaves[1]->isOpen());

    EXPECT_NEAR(WaitUntil([&] { return !leaves[0]->isOpen(); }), 1.3, 0.1);
    EXPECT_FALSE(leaves[2]->isOpen());
    Tap(leaves[1]);
    EXPECT_TRUE(leaves[1]->isOpen());
}

TEST_F(MemoryPairs, TheBackButtonForgetsTheStageAndTheOpenLeaves) {
    Preferences::SetInt(stageKey, 4);
    Start("MiniGame11");
    const auto leaves = Leaves();
    Open(leaves[0]);
    Open(leaves[2]);
    Tap(NodeAt("Back"));
    WaitForScene("Levels");

    Do("goto MiniGame11");
    // A remembered stage of 4 would bring eight leaves; four mean two pairs again.
    EXPECT_EQ(Leaves().size(), 4u);
    Do("play");
}

TEST_F(MemoryPairs, AStoredStageThatDoesNotExistIsTheFirst) {
    Start();
    // Valid stages run from 2 to 4, so these values lie outside on both sides.
    for (const int stored : {-1, 1, 5}) {
        Preferences::SetInt(stageKey, stored);
        Do("goto MiniGame11");
        EXPECT_EQ(Leaves().size(), 4u) << stored;
    }
}

}
