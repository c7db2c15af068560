/*
 * Drives the level list from entrance to scene change: taps, swipes, the dice, the stored choice
 * and the counters. LevelsTest swaps the real buttons for sixteen that lead to empty scenes, by
 * way of a handler that runs whenever Levels is loaded, so a test can go there repeatedly. A tap
 * starts a countdown of about 8 seconds, and many of the waits are chosen to fall just inside or
 * well beyond it. The last test leaves the shipped buttons in place and checks their data.
 */
#include "drive/game_facts.h"
#include "engine/platform/preferences.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "shell/menus/levels_controller.h"
#include "shell/menus/progress.h"
#include "support/game/game_test.h"

namespace {

using Engine::Preferences;
using Engine::World;

// Buttons are indexed from 0 and games from 1, so ButtonAt(3) starts MiniGame4, and 4 is what gets
// stored.
constexpr int gameCount = 16;

/// The real screen, with sixteen buttons that lead to empty scenes.
class LevelsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        for (int game = 1; game <= gameCount; ++game) {
            AddContent(fmt::format("MiniGame{}.scene.yaml", game), "nodes: []");
            AddContent(fmt::format("Button{}.template.yaml", game),
                       fmt::format("{{template: shell/game_button, MiniGameButtonController: {{_target: MiniGame{}}}}}",
                                   game));
        }
        // The handler has to be in place before a test first goes to Levels.
        World::OnSceneLoaded.Add(&FillList);
    }

    static void FillList(Engine::Scene& scene) {
        if (scene.name() != "Levels") return;
        for (const Ref<Node>& real : NodeAt("Buttons")->children()) real->DestroyNow();
        for (int game = 1; game <= gameCount; ++game)
            scene.Template(fmt::format("Button{}", game))->Instantiate(NodeAt("Buttons"));

        const auto levels = The<LevelsController>();
        const auto lists =
            Engine::Data::Parse(R"({"ButtonControllers": "Buttons/*", "_buttonAnimators": "Buttons/*"})");
        // The controller's lists still refer to the destroyed buttons. Reading the two fields
        // again, with paths resolved from the controller's own node, fills them with the new ones.
        Engine::ReadFields(*levels, lists, {.origin = &levels->node()});
    }

    static Ref<Node> ButtonAt(int index) { return NodeAt("Buttons")->child(index); }
    static std::string ClipOf(int index) { return ButtonAt(index)->Get<Engine::Animator>()->currentClip(); }
    static float ListX() { return NodeAt("Content")->Get<Engine::RectTransform>()->anchoredPosition().x; }
    static bool IsLeaving() { return Drive::Game::IsChangingScene(); }
};

TEST_F(LevelsTest, OnlyTheFirstVisitHasTheLongEntrance) {
    Tap(NodeAt("Play"));
    WaitUntil([] { return sceneName() == "Levels"; });
    // The buttons grow one after another: at this moment the first has its full size, the sixth is
    // ahead of the seventh, and the tenth has not begun.
    Wait(0.75f);
    EXPECT_FLOAT_EQ(ButtonAt(0)->localScale().x, 1.89f);
    EXPECT_GT(ButtonAt(5)->localScale().x, ButtonAt(6)->localScale().x);
    EXPECT_EQ(ButtonAt(9)->localScale().x, 0);

    const auto animator = ButtonAt(0)->Get<Engine::Animator>();
    // WaitUntil answers only the time it waited itself, so the 0.75 s already spent are added to
    // get the time since arrival.
    EXPECT_NEAR(0.75f + WaitUntil([&] { return animator->isEnabled(); }), 2.6f, 0.1f);
    Wait(1);
    EXPECT_FLOAT_EQ(ListX(), 300);

    // There is no wait after the second arrival: even the last button must have its full scale and
    // a running animator right away.
    Do("goto MainMenu; goto Levels");
    EXPECT_FLOAT_EQ(ListX(), 80);
    EXPECT_EQ(ButtonAt(15)->localScale(), Vec3(1.89f, 1.73f, 2));
    EXPECT_TRUE(ButtonAt(15)->Get<Engine::Animator>()->isEnabled());
}

TEST_F(LevelsTest, TheLastTapWinsAndStartsItsGameAsTheRingCloses) {
    Do("goto Levels; wait 3");
    Tap(ButtonAt(0));
    // Five seconds use up most of the first countdown. If it went on after the second tap, the
    // scene would change about 3 s later and not 8.
    Wait(5);
    Tap(ButtonAt(3));
    EXPECT_EQ(ClipOf(0), "Normal");

    EXPECT_NEAR(WaitUntil(IsLeaving), 8, 0.1f);
    EXPECT_NEAR(ButtonAt(3)->Find("Card/Countdown/Ring")->Get<Engine::Image>()->fillAmount, 1, 0.01f);
    WaitForScene("MiniGame4");
    EXPECT_EQ(Preferences::GetInt("ChosenGameIndex"), 4);
}

TEST_F(LevelsTest, ATapDuringTheEntranceIsAnsweredAtOnce) {
    // The long entrance takes about 2.6 s, so after 1 s it is still going on.
    Do("goto Levels; wait 1");
    Tap(ButtonAt(2));
    Wait(0.1f);
    EXPECT_TRUE(ButtonAt(2)->Find("Card/Countdown")->isActive());
}

TEST_F(LevelsTest, LeavingForgetsTheChoiceEvenAtTheLastMoment) {
    // The second value lies just short of the 8 s at which the game would start. The wait of 10 s
    // after the key outlasts a countdown that was left running.
    for (const float hesitation : {1.f, 7.7f}) {
        Do("goto Levels; wait 3");
        Tap(ButtonAt(1));
        Wait(hesitation);
        Do("key escape; wait 10");
        EXPECT_EQ(sceneName(), "MainMenu");
        EXPECT_FALSE(Preferences::HasKey("ChosenGameIndex"));
    }
}

TEST_F(LevelsTest, ASwipeChoosesNothingAndReachesTheLastGame) {
    // Ten seconds without a touch are more than the countdown, so a button chosen by the swipes
    // would have left the screen before the tap.
    Do("goto Levels; wait 3; drag 1100 300 100 300 0.4; drag 1100 300 100 300 0.4; wait 10");
    Tap(ButtonAt(15));
    WaitForScene("MiniGame16");
}

TEST_F(LevelsTest, TheDiceShowsAndStartsTheNextGame) {
    // A stored number n leads to index n, which is game n + 1. With nothing stored the dice picks
    // index 1, while 16 is past the end and -3 below the start, so both lead to index 0. The case
    // without a number must come first, since each pass leaves one stored.
    const struct {
        std::optional<int> stored;
        int button;
    } cases[] = {{{}, 1}, {15, 15}, {16, 0}, {-3, 0}};
    for (const auto& [stored, button] : cases) {
        if (stored) Preferences::SetInt("ChosenGameIndex", *stored);
        Do("goto Levels");
        Tap(NodeAt("ChooseGame"));
        Wait(4);
        EXPECT_TRUE(Drive::Spot(ButtonAt(button)).isOnScreen());
        WaitForScene(fmt::format("MiniGame{}", button + 1));
        EXPECT_EQ(Preferences::GetInt("ChosenGameIndex"), button + 1);
    }
}

class LevelsInRussian : public LevelsTest {
protected:
    void SetUp() override {
        // The language must be chosen before the base class starts the game.
        options.language = "Russian";
        LevelsTest::SetUp();
    }
};

TEST_F(LevelsInRussian, DorraMovesHerMouthWhileSheAsksForTheNextGame) {
    Do("goto Levels");
    auto& dorra = *NodeAt("Dorra")->Get<Engine::SkeletonGraphic>();
    Tap(NodeAt("ChooseGame"));
    Wait(0.05f);
    ExpectTalking(dorra, "dorra-4");
    Wait(0.5f);
    EXPECT_FALSE(dorra.state().current(1));
}

TEST_F(LevelsTest, FinishedSubLevelsAreCountedAndMarked) {
    for (const char* key : {"Contour0", "Contour4", "Contour9", "Butter2"}) Preferences::SetInt(key, 1);
    // A key is a name followed by the sub-level's index. Only the value 1 counts as finished here,
    // so Contour5 with 2 is left out and the contours come to three: 0, 4 and 9.
    Preferences::SetInt("Contour5", 2);
    Do("goto Levels");
    EXPECT_EQ(NodeAt("Counters/Puzzles/Count")->Get<Engine::Text>()->text, "0/10");
    EXPECT_EQ(NodeAt("Counters/Contours/Count")->Get<Engine::Text>()->text, "3/10");
    EXPECT_EQ(NodeAt("Counters/Sandwiches/Count")->Get<Engine::Text>()->text, "1/10");

    AddContent("Choice.scene.yaml", R"(
nodes:
  - template: shell/menu_camera
  - template: shell/chooser
    ProgressController: {_level: Contour}
    overrides:
      Button 9: {Button: {onClick: {on: Chooser, call: SetActive, with: false}}}
      Button 9/Card/Picture: {Image: {sprite: common/fruits/Cherry}}
)");
    Do("goto Choice; wait 2");
    std::vector<int> marked;
    for (const auto& button : PuzzleGames::Instance->ButtonControllers)
        if (button->complete->isActive()) marked.push_back(button->node().siblingIndex());
    EXPECT_THAT(marked, testing::ElementsAre(0, 4, 9));

    // The override above makes this button switch the chooser off, after which FindNode no longer
    // finds it.
    Tap(NodeAt("Button 9"));
    EXPECT_FALSE(World::FindNode("Chooser"));
}

using ShippedLevelsTest = Testing::GameTest;

TEST_F(ShippedLevelsTest, EveryButtonHasAPictureAndAGameOfItsOwn) {
    Start("Levels");
    std::set<std::string> games;
    for (const auto& button : LevelsController::Instance->ButtonControllers) {
        // The target is read by writing the button's fields out as data and turning that one back
        // into a scene name.
        const std::string game =
            Engine::EnumName(Engine::ReadValue<Zelk::Scenes>(Engine::WriteFields(*button)["_target"]));
        // The insertion fails for a game that is already in the set, so two buttons with the same
        // target are caught here.
        EXPECT_TRUE(World::CanLoad(game) && games.insert(game).second) << game;
        EXPECT_TRUE(button->node().Find("Card/Picture")->Get<Engine::Image>()->sprite) << game;
    }
}

}
