/*
 * Plays the MiniGame1 sticker puzzles by dragging list buttons onto their shadows, then follows
 * the story that a finished puzzle sets off. StartPuzzle() has to come before the placing helpers,
 * since it opens the scene, picks a puzzle and waits until the list is down. A sticker number
 * links a button, its shadow and the figure that appears when it is placed. The later suites reuse
 * the same fixture to check story timing, replays, animation tables and walking feet. Puzzle
 * indexes count from 0 here, while the scene's node names count from 1.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"
#include "minigames/group_b/sticker_puzzles/select_puzzle_controller.h"
#include "minigames/group_b/sticker_puzzles/sight_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_list.h"
#include "minigames/group_b/sticker_puzzles/stories.h"
#include "minigames/group_b/sticker_puzzles/story_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"
#include "toolkit/pelkor_objects/bttn_controller.h"

using namespace Pelkor::MiniGame1;

namespace {

class StickerPuzzlesTest : public Testing::GameTest {
protected:
    /// Chooses the first puzzle and waits for its list to come down.
    void StartPuzzle(int index = 0) {
        Start("MiniGame1");
        const std::string button = fmt::format("Button {}", index);
        // The button may not exist yet, so it is looked for before its scale is read; near full
        // scale it has finished growing and can be tapped.
        WaitUntil([&] { return Engine::World::FindNode(button) && NodeAt(button)->localScale().x > 0.99f; });
        // Must be read before the tap, while the list is still away. Afterwards the panel moves to
        // 0 and this height is lost.
        awayY = NodeAt("Sticker Panel")->position().y;
        Tap(NodeAt(button));
        WaitUntil([] { return std::abs(NodeAt("Sticker Panel")->position().y) < 0.01f; });
    }

    /// Where the list waits while it is not needed.
    float awayY = 0;

    // Answers null if the sticker has no button; callers use the result at once, so they must ask
    // for one that exists.
    static Ref<StickerBttnController> Button(int sticker) {
        for (const auto& button : All<StickerBttnController>())
            if (button->stickersName == Pelkor::StickersName(sticker)) return button;
        return nullptr;
    }
    static Ref<StickerController> Shadow(int sticker) {
        for (const auto& shadow : All<StickerController>())
            if (shadow->stickersName == Pelkor::StickersName(sticker)) return shadow;
        return nullptr;
    }
    /// Where the runner's commands would touch it: they count from the top.
    static Vec2 FromTop(const Drive::Spot& spot) {
        // Spots count from the bottom of the screen. On a screen 1000 pixels high, a spot 900 up
        // becomes 100 from the top.
        return {spot.pixels().x, static_cast<float>(Engine::Screen::size().y) - spot.pixels().y};
    }
    // The figure's node is switched on when its sticker lands, so an active node stands for a
    // placed sticker.
    static bool IsPlaced(int sticker) { return Shadow(sticker)->figure()->node().isActive(); }

    /// Drags every sticker onto its shadow, the topmost button first: it is always in sight.
    void PlaceAll() {
        // The number of rounds is fixed at the start, but the buttons are fetched anew each time
        // because a placed sticker changes the list.
        for (std::size_t left = All<StickerBttnController>().size(); left > 0; --left) {
            auto buttons = All<StickerBttnController>();
            const auto top =
                *std::ranges::max_element(buttons, {}, [](const auto& b) { return Drive::Spot(b).pixels().y; });
            const int sticker = static_cast<int>(top->stickersName);
            // Aims at the middle of the collider rather than at the node's own position, which
            // need not lie inside the shape.
            Drag(top, Drive::Spot(Shadow(sticker)->node().Get<Engine::Collider>()->bounds().center()), 0.6f);
            Wait(0.3f);
            EXPECT_TRUE(IsPlaced(sticker)) << sticker;
        }
    }

    // Unlike PlaceAll() this checks nothing, so a test can also use it where the outcome is the
    // question.
    void Place(int sticker) {
        Drag(Button(sticker), Shadow(sticker), 0.6f);
        Wait(0.3f);
    }
};

using StickerPuzzles = StickerPuzzlesTest;

TEST_F(StickerPuzzles, AWrongDropSwimsBackInHalfASecondAndNothingCanBeLiftedMeanwhile) {
    StartPuzzle();
    Drag(Button(0), Shadow(1), 0.6f);
    // CanDrag stays false for the whole way back, and that is what keeps a second sticker from
    // being lifted.
    EXPECT_FALSE(Pelkor::BttnController::CanDrag);
    EXPECT_FALSE(IsPlaced(0));
    EXPECT_FALSE(IsPlaced(1));
    EXPECT_TRUE(Shadow(1)->node().Get<Engine::SpriteRenderer>()->isEnabled());

    // This drag uses up 0.2 of the half second, which is why about 0.3 is left to wait below.
    Drag(Button(1), Shadow(1), 0.2f); // during the way back
    EXPECT_FALSE(IsPlaced(1));
    EXPECT_NEAR(WaitUntil([] { return Pelkor::BttnController::CanDrag; }), 0.3f, 0.1f);
    // This is where the dragged picture is parked when nothing is held; an x below 50 elsewhere
    // means that it is in use.
    EXPECT_EQ(SightController::Instance->node().position(), Vec3(100, 100, 0));
    EXPECT_TRUE(Button(0)->node().isActive());
    EXPECT_TRUE(Button(0)->ico->isEnabled());

    Place(1);
    EXPECT_TRUE(IsPlaced(1));
    // The bells count stickers placed, so the two failed drags must not have rung one.
    EXPECT_EQ(Count("star bell 1"), 1);
}

TEST_F(StickerPuzzles, NearWhereItWasLiftedTheButtonStaysAndFartherOffItGivesUpItsRow) {
    StartPuzzle();
    const auto first = Button(0);
    const Vec2 start = FromTop(Button(0));
    const float below = FromTop(Button(1)).y;
    // Ten pixels are near enough for the button to keep its row, although the dragged picture is
    // already out.
    Do(fmt::format("down {} {}; wait 0.2; move {} {}; wait 0.2", start.x, start.y, start.x - 10, start.y));
    EXPECT_TRUE(first->node().isActive());
    EXPECT_TRUE(first->ico->isEnabled());
    EXPECT_LT(SightController::Instance->node().position().x, 50);

    // Four hundred pixels to the left is well off the list, so the button is switched off and its
    // row closes up.
    Do(fmt::format("move {} {}; wait 0.3", start.x - 400, start.y));
    EXPECT_FALSE(first->node().isActive());
    Wait(0.3f);
    EXPECT_LT(FromTop(Button(1)).y, below - 50); // the next one moves up into its place
    // The finger lifts away from the sticker's shadow, so the button has to come back to the list.
    Do("up; wait 1");
    EXPECT_TRUE(first->node().isActive());
}

TEST_F(StickerPuzzles, HoldingStillForSixSecondsPulsesTheShadowUntilTheFingerLifts) {
    StartPuzzle();
    const Vec2 start = FromTop(Button(2));
    const Ref<Node> shadow = Shadow(2)->node();
    // Ends just short of six seconds, when the shadow must still have its resting scale of 0.8.
    Do(fmt::format("down {} {}; wait 5.8", start.x, start.y));
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.8f);

    // Both start beyond the expected range, so the first frame already replaces them with a real
    // scale.
    float smallest = 1, largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1.f / 60);
        smallest = std::min(smallest, shadow->localScale().x);
        largest = std::max(largest, shadow->localScale().x);
    }
    EXPECT_NEAR(smallest, 0.75f, 0.01f);
    EXPECT_NEAR(largest, 0.8f, 0.01f);
    // Tighter than the check above: the pulse may undershoot 0.75 by rounding only.
    EXPECT_GE(smallest, 0.75f - 1e-4f);

    Do("up; wait 0.1");
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.8f);
    // A pulse left running would show a second later, even if the scale was right just after the
    // finger lifted.
    Wait(1);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.8f);
}

TEST_F(StickerPuzzles, TheLastStickerSendsTheListAwayAndTheStoryOpensThePanelNineSecondsLater) {
    StartPuzzle();
    int reports = 0;
    const Engine::Object listener;
    StoryController::OnCompleteStory.Add(&listener, [&reports] { ++reports; });
    for (const int sticker : {3, 0, 2}) Place(sticker);
    // The last sticker is dragged without the extra wait in Place(), because the times below are
    // measured from the moment it drops.
    Drag(Button(1), Shadow(1), 0.6f);
    for (const int bell : {1, 2, 3, 4}) EXPECT_EQ(Count(fmt::format("star bell {}", bell)), 1);
    EXPECT_EQ(Count("star bell 5"), 0);

    // The list needs one second to get back to its waiting height, and the report follows eight
    // after that, which makes nine.
    EXPECT_NEAR(WaitUntil([&] { return NodeAt("Sticker Panel")->position().y > awayY - 0.01f; }), 1, 0.05f);
    EXPECT_NEAR(WaitUntil([&] { return reports == 1; }), 8, 0.05f);
    EXPECT_EQ(Engine::Preferences::GetInt("Story0"), 1);
    const auto panel = The<UIPanel>();
    EXPECT_FALSE(panel->isShown());
    // The report alone doesn't open the panel; just under a second later it must still be closed.
    Wait(0.95f);
    EXPECT_FALSE(panel->isShown());
    WaitUntil([&] { return panel->isShown(); }, 1);
}

TEST_F(StickerPuzzles, AReplaySkipsTheChooserAndBackInsideAPuzzleBringsItBack) {
    StartPuzzle();
    Do("key escape");
    WaitForScene("Levels");
    // The chosen puzzle is remembered when the scene is left by the escape key, so coming back
    // leads straight into it.
    Do("goto MiniGame1; wait 0.5");
    EXPECT_FALSE(Engine::World::FindNode("Chooser"));
    EXPECT_TRUE(NodeAt("Puzzle 1/Picture")->isActive());

    Tap(NodeAt("Back"));
    WaitUntil([] {
        // The scene has the same name inside the puzzle and at the chooser, so the name alone
        // would prove nothing. The cleared puzzle and the chooser's node show that the way back is
        // done.
        return SelectPuzzleController::_savedPuzzle == Pelkor::PuzzlesName::None && sceneName() == "MiniGame1" &&
               Engine::World::FindNode("Chooser");
    });
    Wait(1);
    EXPECT_TRUE(NodeAt("Chooser")->isActive());

    // From the chooser the same button leaves the game, where inside a puzzle it only goes one
    // step back.
    Tap(NodeAt("Back"));
    WaitForScene("Levels");
}

TEST_F(StickerPuzzles, LeavingDuringAWayBackKeepsNeitherTheStickersInTheListNorMultiTouchOff) {
    StartPuzzle();
    // The wrong drop starts a way back, and the scene is left before it ends.
    Drag(Button(0), Shadow(1), 0.6f);
    ASSERT_FALSE(Pelkor::BttnController::CanDrag);
    EXPECT_FALSE(Engine::Input::multiTouch());
    Do("key escape");
    WaitForScene("Levels");
    EXPECT_TRUE(Engine::Input::multiTouch()); // the other games keep theirs

    Do("goto MiniGame1");
    WaitUntil([] { return std::abs(NodeAt("Sticker Panel")->position().y) < 0.01f; });
    // CanDrag belongs to the class and outlives the scene. Had it stayed false, this sticker could
    // not be lifted.
    Place(0);
    EXPECT_TRUE(IsPlaced(0));
}

}

namespace {

// What one run of EveryPuzzle needs: which puzzle to play and how long its story takes.
struct Ending {
    // Counts from 1 like the scene's node names; StartPuzzle() and the stored key take one less,
    // so puzzle 1 is index 0 and Story0.
    int puzzle;
    /// From the story's start to its report: the scheduling step's delay, and whatever comes before that step.
    float seconds;
};

class EveryPuzzle : public StickerPuzzlesTest, public testing::WithParamInterface<Ending> {};

TEST_P(EveryPuzzle, IsFinishedByDragsAndItsStoryReportsOnTimeAndMarksIt) {
    const Ending ending = GetParam();
    const std::string key = fmt::format("Story{}", ending.puzzle - 1);
    bool started = false;
    int reports = 0;
    const Engine::Object listener;
    // Both listeners are in place before the puzzle begins, so neither the start nor an early
    // report can be missed.
    MiniGame1Controller::onPlayFinalAnimation.Add(&listener, [&started] { started = true; });
    StoryController::OnCompleteStory.Add(&listener, [&reports] { ++reports; });

    StartPuzzle(ending.puzzle - 1);
    EXPECT_EQ(Engine::Preferences::GetInt(key), 0);
    PlaceAll();

    WaitUntil([&] { return started; }, 3);
    // Time runs from the final animation's start, not from the last drop, so the limit of 15
    // leaves room for the longest entry, 9 seconds.
    EXPECT_NEAR(WaitUntil([&] { return reports > 0; }, 15), ending.seconds, 0.1f);
    const auto panel = The<UIPanel>();
    EXPECT_FALSE(panel->isShown());
    WaitUntil([&] { return panel->isShown(); }, 1.3f);
    WaitUntil([&] { return Engine::Preferences::GetInt(key) == 1; }, 1.5f);
}

// Each entry becomes a test of its own, named Puzzle1 to Puzzle10. Sums such as 2 + 3.5 keep the
// two parts of the time visible, 5.5 seconds in all.
INSTANTIATE_TEST_SUITE_P(, EveryPuzzle,
                         testing::Values(Ending{1, 8}, Ending{2, 3}, Ending{3, 2.65f}, Ending{4, 6}, Ending{5, 4},
                                         Ending{6, 2.5f}, Ending{7, 1 + 8}, Ending{8, 4}, Ending{9, 2 + 3.5f},
                                         Ending{10, 3}),
                         [](const auto& test) { return fmt::format("Puzzle{}", test.param.puzzle); });

}

namespace {

using StickerStories = StickerPuzzlesTest;

TEST_F(StickerStories, TheVolleyballGoesFromZumlotToWennaPimloDorraAndBack) {
    StartPuzzle(2);
    PlaceAll();
    const auto ball = NodeAt("Puzzle 3/Picture/Story")->Find("Ball");
    std::vector<std::string> visits;
    // Watches eight seconds, frame by frame, so that short stops at a point are noticed.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Wait(1.f / 60);
        for (const char* point : {"Point_Wenna", "Point_Pimlo", "Point_Dorra", "Point_Zumla"}) {
            const bool there = glm::distance(Vec2(ball->position()), Vec2(NodeAt(point)->position())) < 0.05f;
            // A ball resting at a point for several frames counts as one visit, yet a later return
            // is listed again, as at the end of this round.
            if (there && (visits.empty() || visits.back() != point)) visits.emplace_back(point);
        }
    }
    // Zumlot serves, and catches it at the end.
    EXPECT_THAT(visits,
                testing::ElementsAre("Point_Zumla", "Point_Wenna", "Point_Pimlo", "Point_Dorra", "Point_Zumla"));
    EXPECT_FALSE(ball->isActive());
}

TEST_F(StickerStories, TheTrainGoesRoundTwiceAndReportsEachTime) {
    int reports = 0;
    const Engine::Object listener;
    StoryController::OnCompleteStory.Add(&listener, [&reports] { ++reports; });
    StartPuzzle(6);
    PlaceAll();
    // The first report of this puzzle comes nine seconds after its start, so 25 leave room for the
    // second round and would also show a report too many.
    Wait(25);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(Count("PlayerPrefs updated!"), 2);
}

TEST_F(StickerStories, EachFishLeapsOnceFromTheBarrel) {
    StartPuzzle(8);
    PlaceAll();
    // This story reports after 5.5 seconds, so by now the leaps are over.
    Wait(8);
    for (const char* fish : {"Fish 1", "Fish 2", "Fish 3"}) {
        EXPECT_TRUE(NodeAt(fish)->isActive()) << fish;
        EXPECT_FALSE(NodeAt(fish)->Get<FishController>()->isJumped) << fish;
    }
}

TEST_F(StickerStories, ATapOnAPlacedStickerReplaysTheEndOnlyWhenTheStoryPlaysItTogether) {
    int reports = 0;
    const Engine::Object listener;
    StoryController::OnCompleteStory.Add(&listener, [&reports] { ++reports; });
    StartPuzzle(3);
    const auto story = NodeAt("Puzzle 4/Picture/Story")->Get<StoryController>();
    // Set before the stickers are placed, so the flag already holds when the story comes to its
    // end.
    story->isFinalIdleToGether = true;
    PlaceAll();
    Wait(1);
    Tap(Shadow(0)); // before the end: nothing
    // The early tap must neither start a replay nor add a report, so exactly one is expected once
    // the end has played.
    WaitUntil([&] { return story->isCompleteFinalIdle; }, 10);
    EXPECT_EQ(reports, 1);

    Tap(Shadow(0));
    Wait(0.2f);
    EXPECT_FALSE(story->isCompleteFinalIdle);
    // The replay takes as long as the first time, 6 seconds; the 0.2 already waited fits within
    // the tolerance.
    EXPECT_NEAR(WaitUntil([&] { return reports == 2; }, 10), 6, 0.3f);

    // Played apart, a tap only sets that figure going again.
    story->isFinalIdleToGether = false;
    Tap(Shadow(1));
    Wait(0.1f);
    EXPECT_EQ(Shadow(1)->figure()->animationName(), "Happy2");
    // Longer than the six seconds of a replay, so a third report would have come by now.
    Wait(8);
    EXPECT_EQ(reports, 2);
}

}

namespace {

/// A table that names one animation twice chains from the wrong entry; one that names a missing one plays nothing.
TEST_F(StickerStories, EveryFiguresTableNamesAnimationsOfItsOwnOnceEach) {
    Start("MiniGame1");
    // Inactive nodes are included, since no puzzle has been chosen and those not on show would
    // otherwise be left out.
    const auto tables = NodeAt("Puzzles")->GetAllInChildren<Animation2Controller>(Engine::Inactive::Include);
    EXPECT_EQ(tables.size(), 47u); // every sticker of the ten puzzles
    for (const auto& table : tables) {
        std::set<std::string> seen;
        for (const AnimationsList& entry : table->animations) {
            const std::string where = fmt::format("{} {}", table->node().parent()->name, entry.animation);
            // insert() answers false in second when the name is already in the set, which catches
            // a repeat within one table. The set is new for each table, so figures may share
            // names.
            EXPECT_TRUE(seen.insert(entry.animation).second) << where;
            EXPECT_NE(table->skeleton->data()->FindAnimation(entry.animation), nullptr) << where;
        }
        // These three entries are required of every figure, whatever else its table holds.
        for (const auto name : {AnimationNames::ShowUp, AnimationNames::Idle, AnimationNames::IdleFinal})
            EXPECT_NE(table->GetAnimation(name), nullptr) << table->node().parent()->name;
    }
}

}

namespace {

TEST_F(StickerStories, DorraWalksToTheTrainWithoutHerFeetSliding) {
    StartPuzzle(6);
    PlaceAll();
    Ref<Engine::SkeletonAnimation> dorra;
    WaitUntil(
        [&] {
            // Dorra is recognised by what she plays: the figure whose animation is Walk is taken
            // to be her.
            for (const auto& each : All<Engine::SkeletonAnimation>())
                if (each->animationName() == "Walk") dorra = each;
            return bool(dorra);
        },
        10);
    // Her walk lasts a second, between her setting off from where she stood and stopping to push.
    Wait(0.15f);
    // With the short wait before it this ends 0.85 seconds into her walk, so neither the setting
    // off nor the stop is measured.
    const auto feet = Testing::Footing::Watch(*driver, 0.7f);
    const auto her = std::ranges::find(feet, dorra, &Testing::Footing::Figure::figure);
    ASSERT_NE(her, feet.end());
    // As with the guests' feet, a low slide counts only if her feet were on the ground for long
    // enough.
    EXPECT_GT(her->planted, 0.2f);
    EXPECT_LT(her->slide, 0.05f);
}

}
