/*
 * Exercises the stack of ordered views, first with plain recorders and then with scene objects and
 * dialogue panels that enter it themselves. The stack tells a view when it is shown or hidden, and
 * the recorders keep this as a string of signs, so a repeated or missing call shows up as well as
 * a wrong one. The last test covers the tween instruction by itself, on the scheduler and stepped
 * by hand.
 */
#include "framework/ads/ads_interop.h"
#include "framework/views/dialogue_panel.h"
#include "framework/views/do_smooth_instruction.h"
#include "support/framework_test.h"
#include "support/touching.h"

using namespace Testing;
using namespace Zelk;
using Views = OrderedViewsManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Keeps what it was told: '+' for shown and '-' for hidden.
struct View final : Engine::Object, IOrderedView {
    void OnVisibilityChanged(bool visible) override {
        // Thrown before the sign is written, so a broken view records nothing for that call.
        if (throws) throw std::runtime_error("broken view");
        told += visible ? '+' : '-';
    }

    std::string told;
    bool throws = false;
};

class OrderedViews : public FrameworkTest {
protected:
    // The fields are pasted inside the braces of the panel's YAML mapping, so a non-empty argument
    // must begin with a comma.
    Ref<DialoguePanel> LoadPanel(const std::string& fields = "") {
        LoadScene(R"(
nodes:
- name: Canvas
  Canvas: {}
  Zelk.DialoguePanel: {pannel: Card, blocker: Blocker, contains_external_links: true)" +
                  fields + R"(}
  children:
  - {name: Blocker, RectTransform: {stretch: true}, Image: {}}
  - {name: Card, RectTransform: {}, Image: {}})");
        RunFrames();
        return Get<DialoguePanel>("Canvas");
    }

    View a, b, c;
};

TEST_F(OrderedViews, OnlyTheHighestOrderIsSeen) {
    Views::AddView(a, std::numeric_limits<int>::min());
    // Without an order a view goes one above the top: -2147483648 + 1 = -2147483647. The next view
    // asks for that same order and becomes the top node, but b is not hidden, because views that
    // share the highest order are seen together.
    Views::AddView(b);
    EXPECT_EQ(Views::topNode()->order, -2147483647);
    Views::AddView(c, -2147483647);
    Views::AddView(b);
    EXPECT_TRUE(Views::topNode()->Equals(c)) << "a view at the top level is not moved";
    EXPECT_EQ(a.told + b.told + c.told, "+-++");

    ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_FALSE(Views::IsVisibilityAny());
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(a.told, "+-");
    EXPECT_EQ(b.told, "+-+");

    // Adding a view again from below the top does move it: it gets a new highest order, and those
    // that were seen are hidden.
    Views::AddView(a);
    EXPECT_EQ(a.told, "+-+");
    EXPECT_EQ(c.told, "+-+-");
}

TEST_F(OrderedViews, ALowNewcomerIsHiddenUntilThoseAboveLeave) {
    Views::AddView(a);
    Views::AddView(b);
    Views::RemoveView(b);
    // The order left on top is 1, which is what a view gets in an empty stack. The newcomer is
    // told '-' on arrival, whereas a view that is removed gets no last '-'.
    Views::AddView(c, -100);
    EXPECT_TRUE(Views::lowestNode()->Equals(c));
    EXPECT_THAT(log.infos, Contains(HasSubstr("Your order: -100 < top order: 1 of ")));
    Views::RemoveView(a);
    EXPECT_EQ(a.told, "+-+");
    EXPECT_EQ(c.told, "-+");
}

TEST_F(OrderedViews, LostAndThrowingViewsAreDropped) {
    Views::AddView(a);
    Views::AddView(b);
    // The temporary view dies at the end of this statement and leaves an entry of order 3 with no
    // object. Refresh drops it with a warning, then drops b when it throws on being shown, and so
    // reaches a.
    Views::AddView(*std::make_unique<View>());
    b.throws = true;
    Views::Refresh();
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("The view with order 3 was removed from memory")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Ordered View")));
    EXPECT_EQ(a.told, "+-+");
    EXPECT_EQ(Views::topNode(), Views::lowestNode());
}

TEST_F(OrderedViews, ASceneObjectStaysInTheStackOnlyWhenTheStackHidesIt) {
    LoadScene("nodes: [{name: Sign, Zelk.OrderedSceneObject: {order: 5}}]");
    const Ref<Node> sign = NodeAt("Sign");
    Views::AddView(a);
    EXPECT_FALSE(sign->isActive());
    Views::RemoveView(a);
    EXPECT_TRUE(sign->isActive());

    // Switched off by someone other than the stack, the sign gives up its place. Switched on again
    // it returns with order 5, below 9, and is hidden at once.
    sign->SetActive(false);
    EXPECT_FALSE(Views::topNode());
    Views::AddView(a, 9);
    sign->SetActive(true);
    EXPECT_FALSE(sign->isActive());
    sign->DestroyNow();
    EXPECT_TRUE(Views::lowestNode()->Equals(a));
}

TEST_F(OrderedViews, APanelGrowsInRealTimeAndIsDeafMeanwhile) {
    const auto panel = LoadPanel();
    EXPECT_FALSE(NodeAt("Blocker")->isActive());
    Time::SetScale(0);
    panel->TogglePannel();
    // A tap on the blocker would close the panel, but it is still growing and must ignore this
    // one.
    Tap({10, 10});
    RunFrames(3);
    EXPECT_NEAR(NodeAt("Card")->localScale().x, 0.5f, 0.1f);
    Run(0.15f);
    EXPECT_EQ(NodeAt("Card")->localScale().x, 1);

    Tap(NodeAt("Card"));
    EXPECT_TRUE(panel->isVisible());
    Tap({10, 10});
    Run(0.25f);
    EXPECT_FALSE(NodeAt("Blocker")->isActive());
    EXPECT_FALSE(Views::topNode());
}

TEST_F(OrderedViews, APanelBelowTheTopDoesNotOpen) {
    const auto panel = LoadPanel(", order_of_view: -5");
    Views::AddView(a);
    for (const bool tween : {true, false}) {
        panel->ShowPannel(true, tween);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(NodeAt("Blocker")->isActive());
        Run(0.3f);
        EXPECT_FALSE(NodeAt("Card")->isActive());
        EXPECT_TRUE(Views::lowestNode()->Equals(a));
    }
}

TEST_F(OrderedViews, ACoveredPanelClosesOrWaits) {
    const auto panel = LoadPanel();
    // The closing case goes first because it leaves the panel shut for the next round; the waiting
    // case ends with the panel open.
    for (const bool closes : {true, false}) {
        panel->disable_on_overlap_view = closes;
        panel->ShowPannel(true, false);
        Views::AddView(a);
        Run(0.3f);
        EXPECT_FALSE(NodeAt("Card")->isActive());
        Views::RemoveView(a);
        EXPECT_EQ(NodeAt("Card")->isActive(), !closes);
    }
}

TEST_F(OrderedViews, ASmoothInstructionRunsItsPassesAndCompletesOnce) {
    std::vector<float> ends;
    int completions = 0;
    const auto note = [&](float value) {
        if (value == 0 || value == 1) ends.push_back(value);
    };
    // From 0 to 1 in 1 second, three passes to and fro: the ends reached are 1, 0, 1, and 3
    // seconds are needed, so 2.9 is too early. The exact comparison in the callback relies on a
    // pass ending precisely on its target.
    DoSmoothInstruction tween(0, 1, 1, {&a, note});
    Engine::Scheduler::Start(a, tween.SetLoop(3, true).OnComplete({&a, [&] { ++completions; }}));
    Run(2.9f);
    EXPECT_EQ(completions, 0);
    Run(2);
    EXPECT_THAT(ends, ElementsAre(1, 0, 1));
    EXPECT_EQ(completions, 1);

    // With no duration the first step already delivers the final value and reports that nothing is
    // left.
    EXPECT_FALSE(DoSmoothInstruction(1, 0, 0, {&a, note}).MoveNext());
    EXPECT_EQ(ends.back(), 0);
}

}
