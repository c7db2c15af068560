/*
 * These tests check how rectangles inside a canvas resolve their anchors, offsets and parents into
 * positions. ShowPanels lays the same tree on the fixture's 400 by 200 canvas: Panel is centred
 * and covers x 100 to 300 and y 50 to 150, and Other fills the lower left 50 by 50. The camera
 * test loads a scene of its own.
 */
#include "engine/ui/canvas_scaler.h"
#include "ui_test.h"

using namespace Engine;
using Testing::IsNear;

namespace {

class Rectangles : public Testing::UiTest {
protected:
    void ShowPanels() {
        Show(R"(
- name: Panel
  RectTransform: {sizeDelta: [200, 100]}
  children:
  - {name: Corner, active: false, RectTransform: {anchor: [1, 1], anchoredPosition: [-10, -20], sizeDelta: 20}}
  - {name: Filler, RectTransform: {stretch: true, sizeDelta: -20}}
- {name: Other, RectTransform: {anchor: [0, 0], pivot: [0, 0], sizeDelta: 50}})");
    }
};

TEST_F(Rectangles, AnchoredAndNodePositionsAgreeEvenWhileInactive) {
    ShowPanels();
    RectTransform& corner = RectOf("Corner");
    // Panel's upper right corner is at (300, 150), and the offset (-10, -20) gives (290, 130).
    // Corner is inactive, so nothing here may wait for it to be switched on.
    EXPECT_THAT(corner.node().position(), IsNear(Vec2(290, 130)));

    corner.node().SetPosition(Vec2(200, 100));
    // The anchored position is measured from the anchor: (200, 100) minus (300, 150).
    EXPECT_THAT(corner.anchoredPosition(), IsNear(Vec2(-100, -50)));
    RectOf("Panel").SetSizeDelta({300, 100});
    // Widening Panel moves its right edge to 350. Corner keeps its distance of -100 from there and
    // stands at x 250, which is 50 from Panel's middle.
    EXPECT_THAT(corner.node().localPosition(), IsNear(Vec2(50, 0)));
    EXPECT_EQ(RectOf("Filler").size(), Vec2(280, 80));

    corner.SetAnchoredPosition({0.1f, 0.3f});
    // The comparison is exact, so the value must be given back as it was set; one worked out from
    // the node's position could be off by a rounding error.
    EXPECT_EQ(corner.anchoredPosition(), Vec2(0.1f, 0.3f));
}

TEST_F(Rectangles, CopiesAndNewParentsKeepWhatTheyShould) {
    ShowPanels();
    NodeAt("Corner")->SetLocalPosition(Vec2(95, 45));
    const Ref<Node> copy = NodeAt("Corner")->Instantiate(NodeAt("Other"));
    // Local (95, 45) in Panel lies (-5, -5) from the anchor. The copy keeps that offset, not the
    // local position, so it lands 5 inside Other's corner at (50, 50), and later 5 inside the
    // canvas's.
    EXPECT_THAT(copy->position(), IsNear(Vec2(45, 45)));
    copy->SetParent(NodeAt("Canvas"), Keep::LocalPose);
    EXPECT_THAT(copy->position(), IsNear(Vec2(395, 195)));

    RectTransform& filler = RectOf("Filler");
    const Rect before = filler.screenRect();
    filler.node().SetParent(NodeAt("Other"), Keep::WorldPose);
    EXPECT_EQ(filler.screenRect(), before);
    // Keeping the world pose rewrites the offset: Filler's middle (200, 100) minus Other's middle
    // (25, 25).
    EXPECT_THAT(filler.anchoredPosition(), IsNear(Vec2(175, 75)));
}

TEST_F(Rectangles, AnOffsetMovesOneCornerOnly) {
    ShowPanels();
    RectOf("Filler").SetOffsetMin({-50, 0});
    // The minimum is Panel's (100, 50) plus (-50, 0); the maximum stays 10 inside Panel's.
    EXPECT_EQ(RectOf("Filler").screenRect(), (Rect{{50, 50}, {290, 140}}));
}

TEST_F(Rectangles, ScalersSizeTheCanvasAtOnceAndFollowTheScreen) {
    ShowPanels();
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>("Canvas");
    scaler->SetReferenceResolution({100, 100});
    using Mode = CanvasScaler::Mode;
    // The screen is 4 times the reference in width and 2 times in height. Shrink divides by the
    // larger factor and Expand by the smaller. Match goes from width at 0 to height at 1, and -0.8
    // counts as 0.
    const std::tuple<Mode, float, Vec2> cases[] = {{Mode::Shrink, 0, {100, 50}},
                                                   {Mode::Match, -0.8f, {100, 50}},
                                                   {Mode::Match, 1, {200, 100}},
                                                   {Mode::Expand, 0, {200, 100}}};
    for (const auto& [mode, match, size] : cases) {
        scaler->SetMode(mode);
        scaler->SetMatch(match);
        EXPECT_THAT(RectOf("Canvas").size(), IsNear(size));
    }
    Screen::SetSize(300, 600);
    RunFrames();
    // Expand is still set from the last case: the factors are now 3 and 6, the smaller wins, and
    // 50 units cover 150 pixels.
    EXPECT_EQ(RectOf("Other").screenRect(), (Rect{{0, 0}, {150, 150}}));
}

TEST_F(Rectangles, ACameraCanvasCoversTheViewAndFollowsIt) {
    LoadScene(R"(
nodes:
- name: Canvas
  Canvas: {renderMode: Camera}
  children: [{name: Corner, RectTransform: {anchor: [1, 1], anchoredPosition: [-100, -100]}}]
- {name: Camera, position: [0, 0, -10], Camera: {}})");
    // The view reaches 10 by 5 world units from its middle, and 100 canvas units make one world
    // unit, hence (10 - 1, 5 - 1).
    EXPECT_THAT(NodeAt("Corner")->position(), IsNear(Vec3(9, 4, 0)));
    NodeAt("Camera")->Translate({5, 0, 0});
    RunFrames();
    EXPECT_THAT(NodeAt("Corner")->position(), IsNear(Vec3(14, 4, 0)));
    // The canvas moved along with the camera, so on the screen the corner is still 20 pixels, one
    // world unit, from both edges.
    EXPECT_THAT(Middle("Corner"), IsNear(Vec2(380, 180)));
}

}
