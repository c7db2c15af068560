/*
 * Drives the paper-cutting game through taps and drags and checks colours, positions, sounds and
 * timing. A round runs in a fixed order: the leaf panel comes out, a leaf of the mission's colour
 * goes on the board, the figure panel replaces it, a figure lays its dots, and taps on the star
 * trace the outline until it is cut. The wait helpers therefore come before the matching drops.
 * Some tests call the board's own methods instead of dragging, to give it input at a moment or of
 * a kind that they choose.
 */
#include "audio/audio_controller.h"
#include "minigames/group_a/paper_cutting/cutting_place.h"
#include "minigames/group_a/paper_cutting/tutorial.h"
#include "support/game/game_test.h"
#include "toolkit/characters/family_models.h"

namespace {

using namespace Orbek::MiniGame7;

class PaperCutting : public Testing::GameTest {
protected:
    void SetUp() override { Start("MiniGame7"); }
    // The transcript is printed after the base teardown, so failures recorded during that teardown
    // bring it out too.
    void TearDown() override {
        GameTest::TearDown();
        if (HasFailure()) fmt::print("{}", transcript());
    }

    static Ref<CuttingPlaceController> Place() { return The<CuttingPlaceController>(); }
    static Mission& Current() { return *The<MiniGame7MissionManager>()->CurrentMission(); }

    // A panel is told by the type of its first item, so every panel must hold at least one. A
    // missing panel throws, which ends the test at once instead of handing back a null reference.
    static Ref<ScrollViewCustom> Panel(DragableItemType type) {
        for (const auto& panel : All<ScrollViewCustom>())
            if (panel->DragableItems().front()->ItemType() == type) return panel;
        throw std::logic_error("no such panel");
    }
    // Only a panel at practically full scale counts as out. One still growing or shrinking is not
    // out, yet not gone either, so a test that needs it gone checks for a scale near zero.
    static bool IsOut(DragableItemType type) { return Panel(type)->node().localScale().x > 0.99f; }

    static Ref<DragableItem> LeafOf(ELeafColor color) {
        for (const auto& item : Panel(DragableItemType::Leaf)->DragableItems())
            if (item->AsLeaf()->Color() == color) return item;
        throw std::logic_error("no such leaf");
    }
    static Ref<DragableItem> FigureOf(EFigure figure) {
        for (const auto& item : Panel(DragableItemType::Figure)->DragableItems())
            if (item->AsFigure()->Figure() == figure) return item;
        throw std::logic_error("no such figure");
    }
    // A red mission gives blue and any other mission gives red, so the result never equals the
    // wanted colour.
    static ELeafColor OtherColor() { return Current().Color() == ELeafColor::Red ? ELeafColor::Blue : ELeafColor::Red; }
    // Alpha is set to 1 so that colours compare equal whatever their transparency.
    static Color Rgb(Color c) { return {c.r, c.g, c.b, 1}; }

    /// Scrolls its column, no further than its ends, to bring the item near the middle, and drags it onto the board.
    void DropOnBoard(const Ref<DragableItem>& item) {
        const Ref<Node> content = item->ScrollRect()->content->node();
        const Ref<Node> panel = item->specificAreaController->node();
        const float lowest = panel->Find("Edge One")->position().y, highest = panel->Find("Edge Two")->position().y;
        // Moves the column by the gap between panel and item. With the column at 2, the panel at 0
        // and the item at -3, y is 5: the column rises by 3 and the item with it. Near the ends
        // the clamp stops it short, and it needs Edge One to be no higher than Edge Two.
        const float y = content->position().y + panel->position().y - item->node().position().y;
        content->SetPosition(Vec3(content->position().x, std::clamp(y, lowest, highest), content->position().z));
        Wait(0.1f);
        Drag(item, Place(), 0.6f);
        Wait(0.1f);
    }

    void WaitForLeaves() {
        // Both conditions must hold at once: the board has to be awaiting a leaf, and the panel
        // has to be fully out.
        WaitUntil([] {
            return Place()->waiting() == CuttingPlaceController::Waiting::Leaf && IsOut(DragableItemType::Leaf);
        });
    }
    void WaitForFigures() {
        WaitUntil([] { return IsOut(DragableItemType::Figure); });
    }
};

TEST_F(PaperCutting, AWrongLeafOnlyRecoloursTheSheetAndTheRightOneBringsTheFigures) {
    WaitForLeaves();
    const Ref<DragableItem> wrong = LeafOf(OtherColor());
    DropOnBoard(wrong);
    // Leaves time for the panels to change over, so that the checks below would notice if a wrong
    // leaf set that off.
    Wait(1.5f);
    EXPECT_EQ(Rgb(Place()->CuttingSheet()->color), Rgb(wrong->BaseImage()->color));
    EXPECT_FALSE(Place()->CuttingLeafCorrectColor());
    EXPECT_TRUE(IsOut(DragableItemType::Leaf));
    EXPECT_FALSE(IsOut(DragableItemType::Figure));
    EXPECT_EQ(Count("sound FX kvadrat"), 0);

    const Ref<DragableItem> right = LeafOf(Current().Color());
    DropOnBoard(right);
    WaitForFigures();
    EXPECT_EQ(Rgb(Place()->CuttingSheet()->color), Rgb(right->BaseImage()->color));
    EXPECT_LT(Panel(DragableItemType::Leaf)->node().localScale().x, 0.01f);
    EXPECT_EQ(Count("sound FX kvadrat"), 1);
}

// Drops that come when the board wants something else change nothing: a stray leaf while the panels change over
// would leave no leaf panel to mend the sheet from, and a second figure would lay a second ring of dots.
TEST_F(PaperCutting, LeavesCountOnlyWhileAwaitedAndFiguresOnlyOnce) {
    WaitForLeaves();
    DropOnBoard(LeafOf(Current().Color()));
    const Color right = Rgb(Place()->CuttingSheet()->color);

    // Goes straight to the handler, because the right leaf has just been accepted and the drop
    // must arrive before the figures are out.
    Place()->ItemSelectedHandler(*LeafOf(OtherColor()));
    EXPECT_TRUE(Place()->CuttingLeafCorrectColor());
    EXPECT_EQ(Rgb(Place()->CuttingSheet()->color), right);

    WaitForFigures();
    const Ref<DragableItem> figure = FigureOf(Current().Figure());
    DropOnBoard(figure);
    Place()->ItemSelectedHandler(*figure);
    EXPECT_EQ(Place()->Dotting()->Dots().size(), figure->AsFigure()->CuttingDots().size());
    // The node holds one child besides the dots, so four dots make five children. A second ring
    // would raise this count.
    EXPECT_EQ(NodeAt("Cutting Place/Dots")->childCount(),
              static_cast<int>(figure->AsFigure()->CuttingDots().size()) + 1);

    Place()->ItemSelectedHandler(*LeafOf(OtherColor()));
    EXPECT_EQ(Rgb(Place()->CuttingSheet()->color), right);
}

TEST_F(PaperCutting, ASquareClosesOnTheFourthTapAndIsCutASecondAfterTheFifthEvenWhenTappedFast) {
    WaitForLeaves();
    DropOnBoard(LeafOf(Current().Color()));
    WaitForFigures();
    // Whatever the mission, the square is laid out by hand.
    const Ref<DragableItem> square = FigureOf(EFigure::Square);
    Place()->PrepareCutting(*square->AsFigure());
    const auto dotting = Place()->Dotting();
    ASSERT_TRUE(dotting->IsActive());

    for (int tap = 1; tap <= 4; ++tap) {
        Tap(dotting->Star());
        Wait(0.15f);
    }
    Wait(0.7f);
    // Four corners and the return to the first make five points, which is why the first and last
    // must be equal.
    EXPECT_EQ(dotting->Line()->points.size(), 5u);
    EXPECT_EQ(dotting->Line()->points.front(), dotting->Line()->points.back());
    EXPECT_FALSE(dotting->IsComplete());
    for (int bell = 1; bell <= 4; ++bell) EXPECT_EQ(Count(fmt::format("sound FX star bell {}", bell)), 1) << bell;

    Tap(dotting->Star());
    const float tapped = Time::realNow();
    WaitUntil([&] { return Count("sound FX confetti") == 1; }, 5);
    EXPECT_NEAR(Time::realNow() - tapped, 1.0f, 0.1f);
    EXPECT_EQ(Count("sound FX star bell 5"), 1);
    EXPECT_FALSE(dotting->IsActive());
}

TEST_F(PaperCutting, EveryFigureEndsOnASpotOfItsOwnInItsMissionsColour) {
    // The panels go away at the end.
    std::map<ELeafColor, Color> colours;
    std::map<EFigure, Asset<Engine::Sprite>> pictures;
    // Each colour must have a leaf, and below each figure an item, or the lookup throws before
    // play begins.
    for (const ELeafColor colour : Engine::EnumValues<ELeafColor>())
        colours[colour] = Rgb(LeafOf(colour)->BaseImage()->color);
    for (const EFigure figure : Engine::EnumValues<EFigure>())
        pictures[figure] = FigureOf(figure)->AsFigure()->FigureSprite();
    Do("play");
    EXPECT_EQ(Count("won MiniGame7 stars=2"), 1);

    const auto& missions = The<MiniGame7MissionManager>()->Missions();
    ASSERT_GE(missions.size(), 3u);
    ASSERT_LE(missions.size(), 6u);
    const Ref<Node> holder = Place()->CuttedFiguresHolder();
    // This is a copy, so erasing from it leaves the scene's own children in place.
    std::vector<Ref<Node>> cut = holder->children();
    std::erase_if(cut, [](const Ref<Node>& each) { return each->name == "Table Spots"; });
    ASSERT_EQ(cut.size(), missions.size());

    std::set<std::pair<int, int>> spots;
    // Figures and missions are paired by index, which relies on the holder keeping its children in
    // mission order.
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const auto renderer = cut[i]->Get<Engine::SpriteRenderer>();
        EXPECT_EQ(Rgb(renderer->color), colours.at(missions[i].Color())) << i;
        EXPECT_EQ(renderer->sprite, pictures.at(missions[i].Figure())) << i;
        const Vec2 at = cut[i]->position();
        // Rounding to hundredths gives a set key that ignores float noise: 1.234 becomes 123. Two
        // figures on one spot would leave the set smaller than the list.
        spots.insert({static_cast<int>(std::round(at.x * 100)), static_cast<int>(std::round(at.y * 100))});
    }
    EXPECT_EQ(spots.size(), cut.size());
}

TEST_F(PaperCutting, EveryTableSpotLiesOnFreeTable) {
    const auto bounds = [](const char* path) { return NodeAt(path)->Get<Engine::SpriteRenderer>()->bounds(); };
    const Engine::Rect table = bounds("Workshop/Table");
    // The board with its stand and the paper pinned to it, and what lies on the table.
    const std::pair<const char*, Engine::Rect> clutter[] = {{"board", bounds("Workshop/Board")},
                                                            {"scissors", bounds("Workshop/Scissors")},
                                                            {"crayon", bounds("Workshop/Crayon")}};
    // About the largest that a cut figure lies on the table.
    const Vec2 footprint(0.7f, 0.36f);
    std::vector<Engine::Rect> taken;
    for (const Ref<Node>& spot : NodeAt("Cut Figures/Table Spots")->children()) {
        const Vec2 at = spot->position();
        const Engine::Rect lies = Engine::Rect::Around(at, footprint);
        EXPECT_TRUE(table.Contains(lies.min) && table.Contains(lies.max)) << at.x << ", " << at.y;
        // Half the width is 0.35, so a spot's centre may lie at most 7.25 from the middle on
        // either side.
        EXPECT_LE(std::abs(at.x) + footprint.x / 2, 7.6f) << at.x << ", " << at.y;
        for (const auto& [what, rect] : clutter)
            EXPECT_FALSE(lies.Overlaps(rect)) << at.x << ", " << at.y << " on the " << what;
        // Comparing only with the spots already accepted still tests each pair once.
        for (const Engine::Rect& other : taken) EXPECT_FALSE(lies.Overlaps(other)) << at.x << ", " << at.y;
        taken.push_back(lies);
    }
    // Eight spots are enough for the largest allowed number of missions, six, to have one each.
    EXPECT_EQ(taken.size(), 8u);
}

TEST_F(PaperCutting, ColumnsScrollAfterSevenSecondsTenALegAndRestSevenAfterAPress) {
    const auto panel = Panel(DragableItemType::Leaf);
    const Ref<Node> content = panel->ScrollRect()->content->node();
    const float sceneStart = SceneStart();
    Wait(3); // The panel has come out.
    const float rest = content->localPosition().y;
    WaitUntil([&] { return content->localPosition().y != rest; }, 10);
    EXPECT_NEAR(Time::realNow() - sceneStart, 7, 0.1f);
    const float moved = Time::realNow();

    // The edge name is captured by value because the returned predicate outlives this call's
    // parameter. The rest are locals of the test and can be held by reference.
    const auto reaches = [&](const char* edge) {
        return [&, edge] { return std::abs(content->position().y - NodeAt(edge)->position().y) < 0.01f; };
    };
    WaitUntil(reaches("Leaf Panel/Edge Two"), 15);
    EXPECT_NEAR(Time::realNow() - moved, 10, 0.1f);
    WaitUntil(reaches("Leaf Panel/Edge One"), 15);
    // Both legs are measured from the first movement, so the second ends at 20.
    EXPECT_NEAR(Time::realNow() - moved, 20, 0.1f);

    // A press pauses it, and each press counts the seven seconds again.
    Wait(3);
    // The second press comes 6.5 seconds after the first. Had it not restarted the count, the
    // column would move half a second later, within the second wait. After the loop, 6.5 and 1.5
    // make 8 seconds, past the seven.
    for (int press = 0; press < 2; ++press) {
        Tap(panel->DragableItems()[4]);
        const float held = content->position().y;
        Wait(6.5f);
        EXPECT_FLOAT_EQ(content->position().y, held) << press;
    }
    const float held = content->position().y;
    Wait(1.5f);
    EXPECT_NE(content->position().y, held);
}

TEST_F(PaperCutting, TheCloudStopsOnTheWantedLeafAndTheHintComesOnceSixSecondsLater) {
    const auto roulette = The<SwipingRoulette7>();
    const auto hint = The<Minigame7FingerTutorial>();
    WaitUntil([&] { return hint->IsWaiting(); });
    const float prompted = Time::realNow();
    WaitUntil([&] { return !roulette->TwistTween().isActive(); });

    const float mark = NodeAt("Cloud/Body/Content")->position().x;
    const auto& leafs = roulette->RouletteLeafs();
    const auto nearest = std::ranges::min_element(
        leafs, {}, [&](const auto& leaf) { return std::abs(leaf.Parent->position().x - mark); });
    EXPECT_EQ(nearest->Color, Current().Color());
    // Some leaf is always the nearest, so its distance is checked as well: the roulette must stop
    // on it, not between two.
    EXPECT_NEAR(nearest->Parent->position().x, mark, 0.01f);

    // Waits until 5.8 seconds after the prompt, however long the spin took: after a spin of 2
    // seconds, 3.8 remain.
    Wait(5.8f - (Time::realNow() - prompted));
    EXPECT_FALSE(hint->IsShowing());
    WaitUntil([&] { return hint->IsShowing(); }, 1);
    EXPECT_NEAR(Time::realNow() - prompted, 6, 0.1f);
    EXPECT_FALSE(hint->IsWaiting()) << "one hint for each prompt";
}

class PaperCuttingVoice : public PaperCutting, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which starts the game.
        options.language = GetParam();
        PaperCutting::SetUp();
    }
};

TEST_P(PaperCuttingVoice, PimloPraisesEachFigureOnlyInRussian) {
    Do("play");
    const int figures = static_cast<int>(The<MiniGame7MissionManager>()->Missions().size());
    if (GetParam() == "Russian") {
        EXPECT_GE(Count("pim-19"), 1);
        // Any number from one to the count of figures passes, so with five missions one praise is
        // enough and six are too many.
        EXPECT_LE(Count("pim-19"), figures);
    } else {
        EXPECT_EQ(Count("pim-19"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PaperCuttingVoice, testing::Values("Russian", "English"));

TEST_P(PaperCuttingVoice, PimloMovesHisMouthOnlyWhileHePraisesAFigure) {
    WaitForLeaves();
    DropOnBoard(LeafOf(Current().Color()));
    WaitForFigures();
    DropOnBoard(FigureOf(Current().Figure()));
    const auto dotting = Place()->Dotting();
    ASSERT_TRUE(dotting->IsActive());
    // Runs one time more than there are dots: with four dots, the fourth tap closes the outline
    // and the fifth sets off the cut.
    for (std::size_t tap = 0; tap <= dotting->Dots().size(); ++tap) {
        Tap(dotting->Star());
        Wait(0.15f);
    }
    auto& pimlo = *The<Orbek::Characters::CharactersManager>()->Pimlo()->skeletonAnimation;
    if (GetParam() == "Russian") {
        WaitUntil([] { return AudioControllerBase::IsSoundPlaying("pim-19"); }, 5);
        ExpectTalking(pimlo, "pim-19");
        ExpectResting(pimlo);
    } else {
        // Forty looks, 0.05 seconds apart, watch for about two seconds that nothing plays on track
        // 1.
        for (int look = 0; look < 40; ++look, Wait(0.05f)) EXPECT_FALSE(pimlo.state().current(1));
    }
}

}
