/*
 * Simulated touches drive a scroll view here, and the tests read back how far its strip has moved,
 * through scrolled(). They cover the line between tap and swipe, coasting, the give at the edges,
 * disabling in mid gesture, touches shared with a collider, and the link to the scrollbar. The
 * constructor's scene serves the tests, except for the one that loads a camera canvas instead.
 */
#include "engine/input/press_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui_test.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A strip 1000 long in a view of 200, from x 100 to 300.
class ScrollViews : public UiTest {
protected:
    ScrollViews() {
        Show(R"(
- name: View
  RectTransform: {sizeDelta: [200, 100]}
  Image: {}
  Mask: {}
  ScrollView: {content: Strip, vertical: false, horizontalScrollbar: Bar}
  children:
  - name: Strip
    RectTransform: {anchor: [0, 0.5], pivot: [0, 0.5], sizeDelta: [1000, 100]}
    children: [{name: Item, RectTransform: {stretch: true}, Image: {}, Button: {}}]
- name: Bar
  RectTransform: {anchoredPosition: [0, -80], sizeDelta: [200, 20]}
  Image: {}
  Scrollbar: {handleRect: Handle}
  children: [{name: Handle, RectTransform: {}, Image: {}}])");
        view = Get<ScrollView>("View");
        Get<Button>("Item")->onClick.Add(unowned, [this] { ++clicks; });
    }
    // The strip hangs from the view's left edge and moves to negative x as it scrolls, so the sign
    // is turned. The strip is looked up by name at each call, which lets this work after another
    // scene is loaded.
    static float scrolled() { return -RectOf("Strip").anchoredPosition().x; }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollViews, ASwipeScrollsAndCoastsWithoutClickingWhereAShakyTapClicks) {
    // Moving 5 across and 3 up is still a tap: the button under the finger clicks and the strip
    // stays put.
    Drag({280, 100}, {275, 103});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scrolled(), 0);

    Drag({280, 100}, {180, 120});
    const float atRelease = scrolled();
    // The finger moved 100 to the left. The margin leaves room for travel used up before the drag
    // begins.
    EXPECT_NEAR(atRelease, 90, 10);
    Run(4);
    EXPECT_GT(scrolled(), atRelease + 50);
    EXPECT_EQ(view->velocity, Vec2(0));
    // The swipe also rose by 20, but vertical scrolling is off.
    EXPECT_EQ(RectOf("Strip").anchoredPosition().y, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViews, TheEdgeGivesAndSpringsBackUnlessClamped) {
    Drag({120, 100}, {280, 100});
    // The finger pulls 160 past the start, and the strip must follow by less than 100 of it.
    EXPECT_LT(scrolled(), -20);
    EXPECT_GT(scrolled(), -100);
    Run(2);
    EXPECT_NEAR(scrolled(), 0, 0.1f);

    view->movement = ScrollView::Movement::Clamped;
    Drag({120, 100}, {280, 100});
    EXPECT_NEAR(scrolled(), 0, 0.1f);
}

TEST_F(ScrollViews, DisablingItStopsAGestureButOneNotYetBegunCanStillStart) {
    Press({280, 100});
    view->SetEnabled(false);
    // The first 20 pixels fall while the view is off. No drag had begun, so the same press can
    // still start one afterwards.
    MoveTo({260, 100}, 0.1f);
    view->SetEnabled(true);
    MoveTo({200, 100}, 0.2f);
    const float reached = scrolled();
    EXPECT_GT(reached, 40);

    view->SetEnabled(false);
    // This time a drag is under way, and disabling ends it for good: neither the later moves nor
    // the release may shift the strip, not even by coasting.
    MoveTo({150, 100}, 0.1f);
    view->SetEnabled(true);
    MoveTo({110, 100}, 0.1f);
    Release();
    Run(1);
    EXPECT_EQ(scrolled(), reached);
}

// Counts the presses that reach the collider on its node, as opposed to clicks taken by the
// interface.
struct Leaf : Component, PressHandler {
    int presses = 0;
    void OnPressed(const Touch&) override { ++presses; }
};

TEST_F(ScrollViews, OneTouchScrollsTheListAndPressesAnItemsColliderUnlessItIsSwallowed) {
    LoadScene(R"(
nodes:
- {name: Camera, Camera: {}}
- name: Canvas
  Canvas: {renderMode: Camera}
  children:
  - name: View
    RectTransform: {stretch: true}
    ScrollView: {content: Strip}
    children: [{name: Strip, RectTransform: {sizeDelta: [5000, 300]}, Image: {}, BoxCollider: {size: 300}}]
- {name: Fade, active: false, Canvas: {}, Image: {swallowsTouches: true}})");
    const Ref<Leaf> leaf = NodeAt("Strip")->Add<Leaf>();
    // The fade covers the screen and its image swallows touches, so neither the strip nor the
    // collider behind it may notice the drag.
    NodeAt("Fade")->SetActive(true);
    Drag({220, 100}, {120, 100});
    EXPECT_EQ(leaf->presses, 0);
    EXPECT_EQ(scrolled(), 0);

    NodeAt("Fade")->SetActive(false);
    Drag({220, 100}, {120, 100});
    EXPECT_EQ(leaf->presses, 1);
    // At 20 pixels to a world unit and 100 canvas units to a world unit, 100 pixels of drag are
    // worth 500 units.
    EXPECT_GT(scrolled(), 400);
}

TEST_F(ScrollViews, ThePositionAndTheScrollbarFollowEachOther) {
    // At scale zero the view has no size in the world, so the position must come from the unscaled
    // sizes: half of 1000 - 200 is 400.
    NodeAt("View")->SetLocalScale(0);
    view->SetHorizontalNormalizedPosition(0.5f);
    RunFrames();
    NodeAt("View")->SetLocalScale(1);
    EXPECT_FLOAT_EQ(scrolled(), 400);
    // The handle takes a fifth of the 200 wide bar, 40, which leaves 160 to travel. Half of that
    // from the bar's left edge at 100 is 180.
    EXPECT_THAT(RectOf("Handle").screenRect().min, IsNear(Vec2(180, 10)));

    Drag(Middle("Handle"), {390, 20});
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1);

    // A strip shorter than the view leaves nothing to scroll, so it returns to the start and the
    // bar hides.
    RectOf("Strip").SetSizeDelta({150, 100});
    Run(2);
    EXPECT_NEAR(scrolled(), 0, 0.1f);
    EXPECT_FALSE(NodeAt("Bar")->isActive());
}

}
