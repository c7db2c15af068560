/*
 * Checks the roulette of pictures in a cloud and the panels that scroll, jump or grow into view.
 * For the roulette, a helper opens the cloud, fills the row and remembers its first picture, which
 * the tests then spin to the middle and look for by index, position and transparency. The panel
 * tests load small scenes of their own, and compare positions and callback times with the sizes
 * given there.
 */
#include "support/toolkit_story_test.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/scroll_view_controller.h"
#include "toolkit/clouds_roulettes/sliding_panels.h"
#include "toolkit/clouds_roulettes/swiping_roulette.h"

namespace {

using namespace Orbek;
using testing::ElementsAre;
using Testing::IsNear;
using Side = RouletteBase::Direction;

class Roulettes : public Testing::ToolkitStoryTest {
protected:
    /// An open cloud with that many pictures, of which the first is the wanted one.
    void Open(int count, float x = 0, const std::string& settings = "") {
        // The settings are spliced into the component's map, so they must be written as its YAML
        // entries.
        LoadScene(fmt::format("nodes: [{{template: common/roulette_cloud, position: [{}, 2], "
                              "Orbek.SwipingRoulette: {{{}}}}}]",
                              x, settings));
        roulette = Get<SwipingRoulette>("RouletteCloud");
        for (int i = 0; i < count; ++i) {
            const Ref<Node> cell = Node::Create("Cell", NodeAt("Items"));
            cell->Add<Engine::SpriteRenderer>();
            roulette->RouletteItems().push_back(cell->Add<RouletteItem>());
        }
        // The wanted picture starts at the front, so finding it elsewhere in the row shows that
        // the spin moved it.
        wanted = roulette->RouletteItems().front();
        Get<Project::Shared::CloudPrompt::AniCloudPromptVisibility>("RouletteCloud")->ShowCloud(Note("open"));
        // The cloud has to be open before a spin is timed, and this waits for its callback.
        TimeToNext();
    }

    // Gives the seconds until the twist has ended. The call replaces any twist still running, so
    // the time is that of the latest.
    float Spin(Side side, int intoPos) {
        roulette->TwistTo(wanted, side, intoPos);
        return RunUntil([&] { return !roulette->TwistTween().isActive(); });
    }
    static float X(const RouletteBase::Item& item) { return item->GetTransform()->position().x; }

    Ref<SwipingRoulette> roulette;
    RouletteBase::Item wanted;
};

TEST_F(Roulettes, TheChosenPictureComesFromItsPlaceInTheRow) {
    Open(10, 0, "_distance: 2, _inertia: 0.1, alphaDistance: 0.5, alphaValue: -1");
    // That distance of 14 at an inertia of 0.1 gives the 1.4 seconds.
    EXPECT_NEAR(Spin(Side::Right, 5), 1.4f, twoFrames); // It sets off from 2 * (1 + 1 + 5).
    const auto& row = roulette->RouletteItems();
    EXPECT_EQ(row[5], wanted);
    // The wanted picture stands in the middle at index 5, so its neighbour is one distance of 2 to
    // the right. Index 8 is three distances away, too far to be drawn.
    EXPECT_NEAR(X(row[6]), 2, 1e-3f);
    EXPECT_NEAR(row[6]->GetSpriteRenderer()->color.a, 0.6f, 1e-3f);
    EXPECT_TRUE(row[6]->GetSpriteRenderer()->isEnabled());
    EXPECT_FALSE(row[8]->GetSpriteRenderer()->isEnabled());

    roulette->ClearAll();
    EXPECT_FALSE(wanted->GetSpriteRenderer()->isEnabled());
    EXPECT_EQ(NodeAt("Items")->localPosition(), Vec3(-3, 0, 0));
}

TEST_F(Roulettes, AShortRowStopsOnItsMarkWhereverTheCloudIs) {
    for (const float x : {-9.f, 0.f, 9.f}) {
        for (const Side side : {Side::Left, Side::Right}) {
            Open(5, x);
            // Place 7 lies beyond a row of five, so the picture goes to the last place instead.
            Spin(side, 7);
            EXPECT_EQ(roulette->RouletteItems().back(), wanted);
            // The cloud's own position is the mark, so the row must not stop at the world's origin
            // when the cloud is elsewhere.
            EXPECT_NEAR(X(wanted), x, 1e-3f);
            EXPECT_TRUE(wanted->GetSpriteRenderer()->isEnabled());
            EXPECT_NEAR(wanted->GetSpriteRenderer()->color.a, 1, 1e-3f);
        }
    }
}

TEST_F(Roulettes, AShortTwistIsNotUndoneByALongerOneBeforeIt) {
    Open(10);
    roulette->TwistTo(roulette->RouletteItems().back(), Side::Right, 9);
    Spin(Side::Right, 0);
    // This outlasts the longer twist that was replaced. Were that one still alive, it would carry
    // the row away from the mark after the short one had ended.
    Run(5);
    EXPECT_NEAR(X(wanted), 0, 1e-3f);
}

TEST_F(Roulettes, NothingSpinsWithoutAChoice) {
    Open(2);
    // A null picture starts no tween, and neither does a random twist on this row of two.
    roulette->TwistTo(nullptr, Side::Left, 3);
    roulette->TwistRandom();
    EXPECT_FALSE(roulette->TwistTween().isActive());
}

using SlidingPanels = Testing::ToolkitStoryTest;

TEST_F(SlidingPanels, AScrollPanelIsAsLongAsItsItemsAndBeginsAtTheFirst) {
    LoadScene(R"(
        using: [Orbek]
        nodes:
          - {name: Item, RectTransform: {sizeDelta: [170, 170]}}
          - {template: common/scroll_panel, PrefabsGroup: {_prefabs: [Item, Item, Item, Item, Item, Item, Item]}}
          - {template: common/scroll_column, PrefabsGroup: {_prefabs: [Item, Item, Item, Item, Item, Item]}})");
    RunFrames(2);
    const auto row = Get<ScrollViewController>("ScrollPanel")->ScrollRect();
    // Each item of 170 takes up 200 along the panel, so seven make 1400 and the six of the column
    // 1200.
    EXPECT_EQ(row->content->size().x, 1400);
    EXPECT_NEAR(row->horizontalNormalizedPosition(), 0, 1e-3f);
    const auto column = Get<ScrollViewController>("ScrollColumn")->ScrollRect();
    EXPECT_EQ(column->content->size().y, 1200);
    // A column shows its first item at 1, where a row does so at 0.
    EXPECT_NEAR(column->verticalNormalizedPosition(), 1, 1e-3f);
    EXPECT_TRUE(column->vertical && !column->horizontal);
}

TEST_F(SlidingPanels, AJumpingPanelHidesBeyondItsOwnSize) {
    LoadScene(R"(
        using: [Orbek.Panels]
        nodes:
          - {name: Plain, position: [1, 2], PanelVisibleJump: {hideDirection: Left, size: [5, 9], useCustomCurve: true,
                                                               customCurve: {0: 0, 1: 1 Linear}}}
          - name: Rect
            RectTransform: {anchoredPosition: [0, -80], sizeDelta: [400, 150]}
            PanelVisibleJump: {hideDirection: Up, size: [0, 20], quickHideOnStart: true})");
    const auto rect = Get<Engine::RectTransform>("Rect");
    const auto panel = Get<Panels::PanelVisibleJump>("Rect");
    // A plain node moves by the given size alone: 5 to the left of 1 is -4.
    EXPECT_EQ(NodeAt("Plain")->position(), Vec3(-4, 2, 0));
    Get<Panels::PanelVisibleJump>("Plain")->Show();
    Run(0.4f);
    // Half of the 0.8 seconds on a straight curve covers half of the 5 units, from -4 to -1.5.
    EXPECT_THAT(NodeAt("Plain")->position(), IsNear(Vec2(-1.5f, 2)));
    // A rectangle adds its own height to the given size: -80 + 150 + 20 is 90.
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 90));

    panel->Show(Note("in"));
    EXPECT_NEAR(TimeToNext(), 0.8f, twoFrames);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, -80));
    panel->Hide(Note("out"));
    EXPECT_NEAR(TimeToNext(), 0.5f, twoFrames);
    // A quick hide has already run its callback when it returns, and its tween is not active.
    EXPECT_FALSE(panel->Hide(Note("quick"), true).isActive());
    EXPECT_THAT(story, ElementsAre("in", "out", "quick"));
}

TEST_F(SlidingPanels, AGrowingPanelKeepsItsPicturesWhileItIsWanted) {
    LoadScene(R"(
        nodes:
          - name: Panel
            scale: 2
            SpriteRenderer: {}
            Orbek.PanelVisibilityController: {_hideDirection: Down, _size: [0, 3], _cloudRenderers: [.]})");
    const auto panel = Get<PanelVisibilityController>("Panel");
    const auto picture = Get<Engine::SpriteRenderer>("Panel");
    // The panel begins hidden, so there is nothing to hide and the callback is not called.
    panel->HidePanel(Note("never"));
    panel->ShowPanel(Note("in"));
    EXPECT_NEAR(TimeToNext(), 0.6f, twoFrames);

    panel->HidePanel();
    Run(0.2f);
    // The hide is broken off after 0.2 seconds. Its ending would switch the picture off, so it
    // must not arrive after the panel is wanted again.
    panel->ShowPanel();
    Run(1);
    EXPECT_TRUE(picture->isEnabled());
    EXPECT_EQ(panel->node().localScale(), Vec3(2));

    panel->HidePanel(Note("out"));
    TimeToNext();
    EXPECT_FALSE(picture->isEnabled());
    // The offset of 3 is not multiplied by the panel's scale of 2.
    EXPECT_EQ(panel->node().position().y, -3);
    EXPECT_THAT(story, ElementsAre("in", "out"));
}

}
