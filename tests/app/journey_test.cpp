/*
 * Plays MiniGame11 in the running game, once from the main menu through the bonus and back to the
 * list, and once with a replay pressed soon after the win.
 */
#include "shell/end_panel/micro_game_objects.h"
#include "support/game/game_test.h"

namespace {

using Journey = Testing::GameTest;

TEST_F(Journey, FromTheMainMenuThroughAGameAndItsBonusAndBackByTouchesAlone) {
    Start();
    Wait(3);
    Tap(NodeAt("Play"));
    WaitForScene("Levels");
    Wait(4);
    const Drive::Spot button = NodeAt("MemoryPairs");
    // The list is dragged 300 pixels to the left at a time, ten times at most, until the button's
    // x is 1100 or less.
    for (int swipes = 0; swipes < 10 && button.pixels().x > 1100; ++swipes) Do("drag 1000 400 700 400 1; wait 1");
    Tap(button);
    WaitForScene("MiniGame11");
    Do("play; wait 4");

    while (Count("fireworks") == 0) {
        for (const Ref<MicroGameObject>& object : All<MicroGameObject>())
            if (object->hasStar() && std::abs(object->node().position().y) < 1) Tap(object);
        Wait(0.3f);
        ASSERT_LT(Time::realNow(), 200);
    }
    Wait(3);
    EXPECT_EQ(The<StarPanel>()->filledSlots(), 3);

    Tap(NodeAt("Button Row/Buttons/Games"));
    WaitForScene("Levels");
}

TEST_F(Journey, AReplayPressedEarlyBringsNoBonusGameIntoTheNewRound) {
    Start("MiniGame11");
    Do("play; wait 1");
    Tap(NodeAt("Replay"));
    Wait(10);
    EXPECT_EQ(sceneName(), "MiniGame11");
    EXPECT_TRUE(All<MicroGameObject>().empty());
    Do("play");
    // Both rounds count: the one won before the replay and the one after it.
    EXPECT_EQ(Count("won"), 2);
}

}
