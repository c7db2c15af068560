/*
 * Builds nested layouts on a screen of 400 by 200 and compares the rectangles they give their
 * children. The expected numbers follow from sharing out the room after padding and spacing.
 * Changes made later take effect with the next frames, or at once through ArrangeWithin.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "ui_test.h"

using namespace Engine;
using Testing::IsNear;

namespace {

using Layouts = Testing::UiTest;

TEST_F(Layouts, NestedRowsAndColumnsShareOutTheirRoom) {
    Show(R"(
- name: Column
  RectTransform: {stretch: true}
  VerticalLayout: {}
  children:
  - name: Row
    HorizontalLayout: {spacing: 10, padding: {left: 5, right: 5}}
    children:
    - {name: A, LayoutElement: {preferredSize: [70, -1], flexibility: [0, -1]}}
    - {name: B, Image: {}}
    - {name: Off, active: false, Image: {}}
    - {name: Free, LayoutElement: {ignoreLayout: true}}
    - {name: C, RectTransform: {pivot: [0, 0]}}
  - {name: Footer, Image: {}})");
    // The row gets half the height. Its width is 400 - 10 of padding - 20 for two gaps = 370; A
    // keeps its 70, and B and C share the other 300. The inactive child and the ignored one take
    // neither room nor a gap.
    EXPECT_EQ(RectOf("A").screenRect(), (Rect{{5, 100}, {75, 200}}));
    EXPECT_EQ(RectOf("B").screenRect(), (Rect{{85, 100}, {235, 200}}));
    EXPECT_EQ(RectOf("C").screenRect(), (Rect{{245, 100}, {395, 200}}));

    // Without the footer the row has the whole height of 200, while the widths stay as they were.
    NodeAt("Footer")->SetActive(false);
    LayoutGroup::ArrangeWithin(*NodeAt("Canvas"));
    EXPECT_EQ(RectOf("B").size(), Vec2(150, 200));
}

TEST_F(Layouts, AStripFitsItsItemsAndLeavesAMovedOneAloneUntilSomethingChanges) {
    Show(R"(
- name: Strip
  RectTransform: {anchor: [0, 0.5], pivot: [0, 0.5]}
  HorizontalLayout: {spacing: 10, controlSize: false, expand: false, fitWidth: true, childAlignment: MiddleLeft}
  children: [{name: A, RectTransform: {sizeDelta: 40}}, {name: B, RectTransform: {sizeDelta: 60}}])");
    // 40 + 10 + 60 = 110. B begins at 50, so its middle is at 80.
    EXPECT_EQ(RectOf("Strip").size().x, 110);
    EXPECT_THAT(Middle("B"), IsNear(Vec2(80, 100)));

    // Moving a child does not make the strip arrange itself again, so B stays where it was put.
    // Removing A does, and B goes to the front and back to its old height.
    NodeAt("B")->Translate({0, 30, 0});
    RunFrames(2);
    EXPECT_THAT(Middle("B"), IsNear(Vec2(80, 130)));
    NodeAt("A")->Destroy();
    RunFrames();
    EXPECT_THAT(Middle("B"), IsNear(Vec2(30, 100)));
}

TEST_F(Layouts, AGridWrapsByItsWidthOrFillsFixedRows) {
    Show(R"(
- name: Grid
  RectTransform: {stretch: true}
  GridLayout: {cellSize: [190, 50], spacing: 20}
  children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}])");
    // Two cells and a gap fill the width exactly: 190 + 20 + 190 = 400. C wraps to a second row,
    // whose top is 200 - 50 - 20 = 130.
    EXPECT_EQ(RectOf("B").screenRect(), (Rect{{210, 150}, {400, 200}}));
    EXPECT_EQ(RectOf("C").screenRect(), (Rect{{0, 80}, {190, 130}}));

    // With a fixed number of rows the cells run down each column first: B lies under A, and C
    // starts the second column. The block now sits in the lower left corner.
    Get<GridLayout>("Grid")->rows = 2;
    Get<GridLayout>("Grid")->childAlignment = Align::LowerLeft;
    RunFrames();
    EXPECT_EQ(RectOf("B").screenRect(), (Rect{{0, 0}, {190, 50}}));
    EXPECT_EQ(RectOf("C").screenRect(), (Rect{{210, 70}, {400, 120}}));
}

}
