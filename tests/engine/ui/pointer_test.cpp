/*
 * Sends presses, moves and releases through the interface and checks who hears of them and in what
 * order. Spy::Finger writes each event it receives into one shared list, and Heard takes that list
 * and leaves it empty, so a check sees only what came since the last one. The clicks counter
 * follows the button's own onClick beside it.
 */
#include "engine/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Spy {

std::vector<std::string> heard;

struct Finger : Component, PointerPressReceiver, PointerClickReceiver, PointerHoverReceiver {
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
};

}

namespace {

class Pointers : public UiTest {
protected:
    // The scene text names this component, so its type must be registered before anything is
    // shown.
    Pointers() { registry().Add<Spy::Finger>(); }

    void ShowButton() {
        // The finger lands on the icon, while the button and the spy sit on its parent, so events
        // have to climb to reach them. The cover is fully transparent and, once active, lies over
        // everything.
        Show(R"(
- name: Group
  CanvasGroup: {}
  children:
  - {name: Button, Button: {}, Spy.Finger: {}, children: [{name: Icon, Image: {}}]}
- {name: Cover, active: false, Image: {color: "#00000000"}, RectTransform: {stretch: true}})");
        Get<Button>("Button")->onClick.Add(unowned, [this] { ++clicks; });
    }
    static std::vector<std::string> Heard() { return std::exchange(Spy::heard, {}); }

    const Vec2 middle{200, 100};
    int clicks = 0;
};

TEST_F(Pointers, AClickClimbsToEveryReceiverOnTheNode) {
    ShowButton();
    Press(middle);
    EXPECT_THAT(Heard(), ElementsAre("enter", "down"));
    // Still within the icon, which reaches 50 from the middle, so the press remains a click. The
    // exit comes only when the finger is lifted.
    MoveTo(middle + 30.f);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("up", "click", "exit"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, SlidingOffOrBeingInterruptedIsNoClick) {
    ShowButton();
    // Leaving comes before the release here, and so no click follows.
    Drag(middle, {10, 10});
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "exit", "up"));
    Press(middle);
    // An interruption ends the press with up and exit but without a click.
    InputFeed::Interrupt();
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "exit"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, GroupsCoversAndScaleDecideWhatAnswers) {
    // Pairs of a change and the clicks expected from one tap. Being invisible stops nothing: a
    // group at alpha 0 still answers, and the transparent cover still blocks. The cover lets the
    // tap through only when it is no raycast target or its canvas is sorted below.
    const std::pair<void (*)(), int> cases[] = {
        {[] { Get<CanvasGroup>("Group")->alpha = 0; }, 1},
        {[] { Get<CanvasGroup>("Group")->interactable = false; }, 0},
        {[] { Get<CanvasGroup>("Group")->blocksRaycasts = false; }, 0},
        {[] { Get<Button>("Button")->interactable = false; }, 0},
        {[] { NodeAt("Button")->SetLocalScale(0); }, 0},
        {[] { NodeAt("Cover")->SetActive(true); }, 0},
        {[] { NodeAt("Cover")->SetActive(true), Get<Graphic>("Cover")->raycastTarget = false; }, 1},
        {[] { NodeAt("Cover")->SetActive(true), NodeAt("Cover")->Add<Canvas>()->sortingOrder = -1; }, 1}};
    for (int index = 0; const auto& [arrange, expected] : cases) {
        // Shown afresh for each case, so that no change carries over into the next.
        ShowButton();
        arrange();
        Tap(middle);
        EXPECT_EQ(std::exchange(clicks, 0), expected) << "case " << index;
        ++index;
    }
}

TEST_F(Pointers, OnlyASwallowingCoverHidesTouchesFromTheGame) {
    ShowButton();
    Press(middle);
    // A button alone does not hide the touch from the game.
    EXPECT_EQ(Input::touchCount(), 1);
    Heard();

    // The cover appears under a finger that is already down. The game loses the touch and the
    // button's press is ended, and taking the cover away before the release does not bring the
    // click back.
    Get<Graphic>("Cover")->swallowsTouches = true;
    NodeAt("Cover")->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THAT(Heard(), ElementsAre("up", "exit"));
    NodeAt("Cover")->SetActive(false);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, AButtonAnswersAtOnceEvenInAPauseAndRecovers) {
    ShowButton();
    Time::SetScale(0);
    const Ref<Button> button = Get<Button>("Button");
    Press(middle);
    // The squash is there as soon as the button is pressed, with the time scale at 0. It is kept
    // apart from the node's own scale, which stays at 1.
    EXPECT_LT(button->squash().y, 0.97f);
    EXPECT_EQ(Get<Graphic>("Icon")->tint, button->pressedColor);
    EXPECT_EQ(button->node().localScale(), Vec3(1));
    Release();
    Run(1.5f);
    EXPECT_EQ(button->squash(), Vec2(1));
    EXPECT_EQ(Get<Graphic>("Icon")->tint, Color::white);
}

TEST_F(Pointers, AnAnimatedButtonFiresTriggersButLeavesAClicksOwnAlone) {
    AddContent("b.animator.yaml", "clips: {Normal: {length: 1}, Highlighted: {length: 1}, Pressed: {length: 1}}");
    Show("\n- {name: Button, Image: {}, Button: {transition: Animation}, Animator: {clips: b}}");
    const Ref<Animator> animator = Get<Animator>("Button");
    // A press that began outside only highlights the button when it slides in, and letting go
    // there returns it to normal.
    Press({10, 10});
    MoveTo(middle);
    EXPECT_EQ(animator->currentClip(), "Highlighted");
    Release();
    EXPECT_EQ(animator->currentClip(), "Normal");

    // The click handler sets a trigger itself. The button's own return to normal after the release
    // must not override it.
    Get<Button>("Button")->onClick.Add(animator, [animator] { animator->SetTrigger("Highlighted"); });
    Press(NodeAt("Button"));
    EXPECT_EQ(animator->currentClip(), "Pressed");
    Release();
    RunFrames(2);
    EXPECT_EQ(animator->currentClip(), "Highlighted");
}

TEST_F(Pointers, AButtonMayDestroyItselfWhenClicked) {
    ShowButton();
    // The counter was added first, so the click is counted before this handler destroys the button
    // in the middle of its own event.
    Get<Button>("Button")->onClick.Add([] { NodeAt("Group")->DestroyNow(); });
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, GroupedTogglesKeepOneOnAndTellOnlyOfChanges) {
    Show(R"(
- name: Row
  ToggleGroup: {}
  children:
  - {name: A, position: [-100, 0], Image: {}, Toggle: {group: Row, isOn: true}}
  - {name: B, position: [100, 0], Image: {}, Toggle: {group: Row, graphic: Tick}, children: [{name: Tick, Image: {}}]})");
    for (const std::string name : {"A", "B"})
        Get<Toggle>(name)->onValueChanged.Add(unowned,
                                              [name](bool on) { Spy::heard.push_back(name + (on ? "+" : "-")); });
    EXPECT_FALSE(Get<Graphic>("Tick")->isEnabled());

    // The group does not let its only active toggle be switched off, so the tap changes nothing.
    // Setting a value it already has is not reported either.
    Tap(Middle("A"));
    Get<Toggle>("A")->SetOn(true);
    EXPECT_THAT(Heard(), IsEmpty());
    // The one that goes off is told first, then the one that comes on. The same order holds when
    // the change comes from code, as below.
    Tap(Middle("B"));
    EXPECT_THAT(Heard(), ElementsAre("A-", "B+"));
    EXPECT_TRUE(Get<Graphic>("Tick")->isEnabled());
    Get<Toggle>("A")->SetOn(true);
    EXPECT_THAT(Heard(), ElementsAre("B-", "A+"));
}

}
