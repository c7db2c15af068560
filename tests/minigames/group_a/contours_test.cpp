/*
 * Plays the contour game with simulated touches, from the chooser through the dots to the end
 * panel, and checks labels, sounds, stored progress and navigation. Choose picks a card and hands
 * over to Ready, which waits until the point may be dragged; DropOn then makes one move and lets
 * it settle, so state is read only after the drop has been judged. A contour keeps its visited
 * dots in ActivePoints, where the start stands twice once the contour is closed. The list of
 * recent contours is tested on the stored preferences alone, with no scene.
 */
#include "audio/audio_controller.h"
#include "drive/game_facts.h"
#include "engine/platform/preferences.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "minigames/group_a/contours/contour_choise.h"
#include "minigames/group_a/contours/last_levels.h"
#include "minigames/group_a/contours/mission_manager.h"
#include "support/game/game_test.h"

using Engine::Preferences;
using Project::Scripts::MiniGame5::LastLevels;
using Project::Scripts::MiniGame5::MiniGame5MissionManager;
using Project::Scripts::MiniGame5::Controllers::ContourController;
using Project::Scripts::MiniGame5::Controllers::TargetPoint;

namespace {

class Contours : public Testing::GameTest {
protected:
    /// Chooses the contour in the chooser, and waits until its point may be dragged.
    ContourController& Choose(int index) {
        // Looked up anew on each poll, as the cards may not exist yet; an empty Ref means that no
        // card has this index.
        const auto button = [index] {
            for (const auto& choice : All<ContourChoise>())
                if (choice->ContourIndex() == index) return choice;
            return Ref<ContourChoise>();
        };
        WaitUntil([&] { return button() && Drive::Spot(button()).isOnScreen(); });
        Wait(1.5f); // The cards settle.
        Tap(button());
        return Ready();
    }

    // Also the way in when no chooser appears, as after a replay. The manager and its contour may
    // both still be missing while the scene loads, so each is checked before the next is asked
    // for.
    ContourController& Ready() {
        WaitUntil([] {
            const auto manager = The<MiniGame5MissionManager>();
            return manager && manager->Contour() && manager->Contour()->PointController()->isActive;
        });
        return *The<MiniGame5MissionManager>()->Contour();
    }

    /// Drags the point onto a dot, and waits for it to settle there or at home.
    void DropOn(ContourController& contour, int dot) {
        // Dots count from 0, their labels from 1. A number out of range throws from at() instead
        // of dragging to a stray place.
        Drag(contour.PointController(), contour.Points().at(static_cast<std::size_t>(dot)), 0.6f);
        Wait(0.8f);
    }

    // Empty until the dot has been accepted as a visit.
    static std::string Label(const ContourController& contour, int dot) {
        return contour.Points().at(static_cast<std::size_t>(dot))->numberText->text;
    }

    /// Whether a button of the end panel is there to be tapped.
    static bool Shown(const char* name) {
        const Ref<Node> node = Engine::World::FindNode(name);
        return node && node->isActiveInHierarchy() && Drive::Spot(node).isOnScreen();
    }

    // The % of C++ keeps the sign of the dividend: for dot -1 of 5 it gives -1, adding 5 makes 4,
    // and the second % brings sums of 5 and more back into range.
    static int Wrap(int dot, int count) { return ((dot % count) + count) % count; }
};

// One way round a contour. Contour i has i + 3 dots, so a start from 0 to i + 2 is taken as it
// stands.
struct Round {
    int contour;
    int start;
    bool increasing;
};

class EveryContour : public Contours, public testing::WithParamInterface<Round> {};

// Every contour closes in N + 1 drops from its start, either way round, and refuses a dot out of turn on the way.
TEST_P(EveryContour, ClosesOnItsStartAndRefusesADotOutOfTurn) {
    // Contour 2 from dot 4 upwards, for example, has five dots and is dropped on 4, 0, 1, 2, 3 and
    // 4 again.
    const auto [index, startAt, increasing] = GetParam();
    Start("MiniGame5");
    ContourController& contour = Choose(index);
    const int count = static_cast<int>(contour.Points().size());
    const int start = startAt % count;
    const int step = increasing ? 1 : -1;
    EXPECT_EQ(count, index + 3);

    DropOn(contour, start);
    for (int visit = 1; visit < count; ++visit) {
        const int next = Wrap(start + visit * step, count);
        const int outOfTurn = Wrap(next + step, count);
        // On the first visit of a three-dot contour the dot after next is the start's other
        // neighbour, a proper second drop. On the last visit it is the start itself, which already
        // reads "1". So three dots get no refusal and five dots get two, at visits 2 and 3.
        if (visit > 1 && outOfTurn != start) {
            DropOn(contour, outOfTurn);
            // The start and the visits before this one make exactly that many; a refused drop adds
            // nothing.
            ASSERT_EQ(contour.ActivePoints().size(), static_cast<std::size_t>(visit)) << "dot " << outOfTurn;
            EXPECT_EQ(Label(contour, outOfTurn), "");
        }
        DropOn(contour, next);
        ASSERT_EQ(contour.ActivePoints().size(), static_cast<std::size_t>(visit + 1)) << "dot " << next;
    }
    // Labels follow the order of visits, not the dots' own numbers: from dot 4 upwards, dot 4
    // reads 1 and dot 0 reads 2.
    for (int visit = 0; visit < count; ++visit)
        EXPECT_EQ(Label(contour, Wrap(start + visit * step, count)), std::to_string(visit + 1));
    // With all dots visited but the contour still open, nothing may be stored yet.
    EXPECT_FALSE(Preferences::HasKey(fmt::format("Contour{}", index)));

    DropOn(contour, start);
    EXPECT_EQ(contour.ActivePoints().size(), static_cast<std::size_t>(count + 1));
    EXPECT_EQ(Label(contour, start), "1");
    WaitUntil([] { return Drive::Game::StarsOnEndPanel().has_value(); }, 10);
    EXPECT_EQ(*Drive::Game::StarsOnEndPanel(), 3);
    EXPECT_EQ(Preferences::GetInt(fmt::format("Contour{}", index)), 1);
    EXPECT_EQ(Count("sound FX finish_2"), 1);
    // One sound for each accepted drop, the closing one included, so refused drops must stay
    // silent. The bubbles come once for each dot.
    EXPECT_EQ(Count("sound FX numbers"), count + 1);
    EXPECT_EQ(Count("sound FX bubble"), count);
}

// The start may be dot 0, under the resting point; the second drop may take either neighbour.
INSTANTIATE_TEST_SUITE_P(, EveryContour,
                         testing::Values(Round{0, 0, true}, Round{1, 2, false}, Round{2, 4, true}, Round{3, 1, false},
                                         Round{4, 6, true}, Round{5, 3, false}, Round{6, 0, false}, Round{7, 9, true},
                                         Round{8, 5, false}, Round{9, 11, true}),
                         [](const auto& test) {
                             return fmt::format("Contour{}From{}{}", test.param.contour, test.param.start,
                                                test.param.increasing ? "Up" : "Down");
                         });

// Were two dots within twice the point's reach of each other, a drop between them could land on the wrong one.
TEST_F(Contours, GrowFromThreeDotsToTwelveThatStandApart) {
    Start();
    // The order matters: a name's place in the list sets the expected number of dots, from 3 for
    // the first to 12 for the last.
    const std::array names{"watermelon", "gift", "house", "boat", "fish", "heart", "apple", "star", "crown", "flower"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Ref<Node> copy =
            Engine::Resources::LoadTemplate(fmt::format("minigames/contours/contour_{}", names[index]));
        ASSERT_TRUE(copy) << names[index];
        const ContourController& contour = *copy->Get<ContourController>();
        const auto& dots = contour.Points();
        EXPECT_EQ(dots.size(), index + 3) << names[index];
        const float reach = contour.PointController()->DistanceToSuccessDrop();
        for (std::size_t a = 0; a < dots.size(); ++a)
            for (std::size_t b = a + 1; b < dots.size(); ++b)
                EXPECT_GT(glm::distance(dots[a]->node().localPosition(), dots[b]->node().localPosition()), 2 * reach)
                    << names[index] << " dots " << a << " and " << b;
    }
}

TEST_F(Contours, TheDotsBubbleInRealTimeWhileTheyGrowInGameTime) {
    Start("MiniGame5");
    const auto button = [] {
        for (const auto& choice : All<ContourChoise>())
            if (choice->ContourIndex() == 2) return choice;
        return Ref<ContourChoise>();
    };
    // Choose is not used here, since it returns only when the point may be dragged, and the clock
    // has to be slowed before the first bubble.
    WaitUntil([&] { return button() && Drive::Spot(button()).isOnScreen(); });
    Wait(1.5f);
    const int before = Count("sound FX bubble");
    Tap(button());
    WaitUntil([] { return The<MiniGame5MissionManager>()->Contour() != nullptr; });
    // Game time at a quarter of its pace: the dots grow four times as slowly, the bubbles keep their moment.
    Time::SetScale(0.25f);
    const float loaded = Time::realNow();
    WaitUntil([&] { return Count("sound FX bubble") > before; }, 2);
    // Measured on the real clock. Were the bubbles tied to game time, 0.13 s would stretch to 0.52
    // s at this pace and miss the tolerance.
    EXPECT_NEAR(Time::realNow() - loaded, 0.13f, 0.05f);
    Wait(0.1f);
    // Contour 2 has five dots, so all its bubbles have sounded while the first dot is still below
    // half scale.
    EXPECT_EQ(Count("sound FX bubble"), before + 5);
    const auto& dot = The<MiniGame5MissionManager>()->Contour()->Points().front()->pointTransform;
    EXPECT_LT(dot->localScale().x, 0.5f);
    // The checks above do not stop the test on failure, so the normal pace is put back in any
    // case.
    Time::SetScale(1);
}

TEST_F(Contours, NoLineIsDrawnUntilTheStartIsChosen) {
    Start("MiniGame5");
    ContourController& contour = Choose(3);
    // A line counts as drawn only with two points more than 0.01 apart; one whose ends coincide is
    // invisible.
    const auto drawn = [&] {
        return std::ranges::count_if(contour.LineRenderers(), [](const auto& line) {
            return line->points.size() == 2 && glm::distance(line->points[0], line->points[1]) > 0.01f;
        });
    };

    // Down, slide and up are separate steps, so that the lines can be counted while the point is
    // still held.
    driver->hands.Down(Drive::Spot(contour.PointController()).pixels());
    driver->hands.Slide([&] { return Drive::Spot(contour.Points()[2]).pixels(); }, 0.6f);
    EXPECT_EQ(drawn(), 0);
    driver->hands.Up();
    Wait(0.8f);
    EXPECT_EQ(Label(contour, 2), "1");

    driver->hands.Down(Drive::Spot(contour.PointController()).pixels());
    driver->hands.Slide([&] { return Drive::Spot(Vec2(0.4f, 0.35f)).pixels(); }, 0.6f);
    EXPECT_EQ(drawn(), 1);
    driver->hands.Up();
    Wait(0.8f);
    // Let go far from a dot, the line goes back with the point.
    EXPECT_EQ(drawn(), 0);
    EXPECT_LT(glm::distance(contour.PointController()->node().position(), contour.Points()[2]->node().position()),
              0.01f);
}

TEST_F(Contours, ThePictureGrowsInAMomentAndTheListCountsTheContour) {
    Start("MiniGame5");
    ContourController& contour = Choose(0);
    for (const int dot : {0, 1, 2}) DropOn(contour, dot);
    const Ref<Node> picture = contour.CharacterTransform();
    EXPECT_EQ(picture->localScale().x, 0);
    // Not DropOn, whose wait of 0.8 s would pass over the growth. The two waits here add up to the
    // same 0.8 s, with a look at the picture in between.
    Drag(contour.PointController(), contour.Points()[0], 0.6f);
    Wait(0.35f);
    EXPECT_THAT(picture->localScale().x, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.999f)));
    Wait(0.45f);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1);

    WaitUntil([] { return Shown("Games"); }, 20);
    Wait(1);
    Tap(NodeAt("Games"));
    WaitForScene("Levels");
    EXPECT_EQ(NodeAt("Counters/Contours/Count")->Get<Engine::Text>()->text, "1/10");
}

TEST_F(Contours, BackGoesToTheChooserAndThenToTheListButAReplaySkipsIt) {
    Start("MiniGame5");
    Choose(2);
    Tap(NodeAt("Back"));
    WaitUntil([] { return !All<ContourChoise>().empty(); }, 5);
    EXPECT_FALSE(The<MiniGame5MissionManager>()->Contour());
    Wait(1);
    Tap(NodeAt("Back"));
    WaitForScene("Levels");

    // A contour chosen stays chosen, even from the list of games, until the back button forgets it.
    Do("goto MiniGame5");
    Choose(1);
    Do("key escape");
    WaitForScene("Levels");
    Do("goto MiniGame5");
    // Four dots prove that it is contour 1 again, not contour 2 from before.
    EXPECT_EQ(Ready().Points().size(), 4u);
    EXPECT_TRUE(All<ContourChoise>().empty());

    Do("play");
    WaitUntil([] { return Shown("Replay"); }, 20);
    Wait(1);
    Tap(NodeAt("Replay"));
    // The old panel has to go first, or Ready might be content with the contour just finished.
    WaitUntil([] { return !Shown("Replay"); }, 5);
    EXPECT_EQ(Ready().Points().size(), 4u);
    EXPECT_TRUE(All<ContourChoise>().empty());
    // The scene that was left stops its tune, and that must not silence the new one.
    EXPECT_TRUE(AudioController::IsSoundPlaying("music3"));
}

TEST(LastContours, KeepTheLastThreeAndPickAnother) {
    Preferences::DeleteAll();
    // Entries that are not numbers, here "x" and an empty one, are dropped when the list is read.
    Preferences::SetString(LastLevels::lastLevelsKey, "4,x,,7");
    EXPECT_EQ(LastLevels::Recent(), (std::vector<int>{4, 7}));

    for (const int level : {1, 2, 3}) LastLevels::Remember(level);
    EXPECT_EQ(Preferences::GetString(LastLevels::lastLevelsKey), "1,2,3");
    EXPECT_EQ(Preferences::GetInt(LastLevels::lastLevelKey), 3);
    // Levels 1, 2 and 3 are recent, so 0 is the only one left of four. The choice is random, hence
    // the repeats.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LastLevels::RandomLevel(4), 0);
    EXPECT_THAT(LastLevels::RandomLevel(3), testing::AllOf(testing::Ge(0), testing::Lt(3)));

    // A stored position beyond the ten levels starts over at 0, and the next call moves on to 1.
    Preferences::SetInt(LastLevels::byOrderKey, 12);
    EXPECT_EQ(LastLevels::NextByOrder(10), 0);
    EXPECT_EQ(LastLevels::NextByOrder(10), 1);
    EXPECT_THROW(LastLevels::RandomLevel(0), std::invalid_argument);
}

}
