/*
 * Works a slider, an input field and an immediate-mode overlay with simulated touches and keys.
 * The screen is 400 by 200 with y going up from the bottom, while the overlay measures its
 * rectangles from the top left. Each test acts first and then looks at the values the controls
 * reported or kept.
 */
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Controls = UiTest;

TEST_F(Controls, ASliderFollowsTheFingerInWholeSteps) {
    Show(R"(
- name: Slider
  RectTransform: {sizeDelta: [200, 20]}
  Image: {}
  Slider: {maxValue: 4, wholeNumbers: true, fillRect: Fill, direction: RightToLeft}
  children: [{name: Fill, RectTransform: {}, Image: {}}])");
    std::vector<float> values;
    Get<Slider>("Slider")->onValueChanged.Add(unowned, [&](float value) { values.push_back(value); });
    // The slider spans x from 100 to 300 and counts from the right: at 245 it gives 55 / 200 * 4 =
    // 1.1, rounded to 1. Pulled past the left end it stops at 4, and the finger may leave its
    // height.
    Drag({245, 100}, {0, 150});
    // Cut to the maximum of 4, which is the value already, so no listener is called.
    Get<Slider>("Slider")->SetValue(9);
    Get<Slider>("Slider")->SetValue(1);
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, 1));
    EXPECT_EQ(RectOf("Fill").screenRect(), (Rect{{250, 90}, {300, 110}}));
}

TEST_F(Controls, AMaskedFieldTakesDigitsFromKeysAndItsKeypad) {
    Show(R"(
- name: Field
  Image: {}
  InputField: {textComponent: Shown, masked: true}
  children: [{name: Shown, Text: {}}])");
    std::vector<std::string> entered;
    Get<InputField>("Field")->onEndEdit.Add(unowned, [&](const std::string& text) { entered.push_back(text); });
    // Nothing has the focus yet, so this key is lost.
    Type("9");
    Tap(Middle("Field"));
    // The letter is dropped, which leaves 425. Backspace and the keypad's 7 then make 427.
    Type("4x25");
    HitKey(Key::Backspace);
    Tap(Middle("Keys/7"));
    HitKey(Key::Enter);
    EXPECT_EQ(Get<Text>("Shown")->text, "***");

    Tap(Middle("Field"));
    Tap(Middle("Keys/3"));
    // A tap elsewhere ends the edit and closes the keypad. The field had kept its text when it was
    // opened again, so the 3 made 4273.
    Tap({10, 190});
    EXPECT_THAT(entered, ElementsAre("427", "4273"));
    EXPECT_FALSE(World::FindNode("Keypad"));
}

struct Tool : GuiOverlay {
    bool open = false;
    float speed = 2;
    Vec2 scroll{0};
    int closed = 0;

    // Each call takes the old state and returns the new one, so the results must be stored for the
    // next frame.
    void OnGui(Gui& gui) override {
        open = gui.Toggle(Rect::At({0, 0}, {80, 40}), open, "Hide");
        speed = gui.HorizontalSlider(Rect::At({0, 100}, {200, 40}), speed, 0, 6);
        // A window 100 high onto content 160 high, so it can scroll by 60 at most.
        scroll = gui.BeginScrollView(Rect::At({200, 0}, {200, 100}), scroll, {200, 160});
        closed += gui.Button(Rect::At({0, 0}, {180, 160}), "");
        gui.EndScrollView();
    }
};

TEST_F(Controls, TheOverlayTellsTapsFromDragsWithoutBeingDrawn) {
    const Ref<Tool> tool = Node::Create("Tool")->Add<Tool>();
    Tap({40, 180});
    RunFrames(3);
    EXPECT_TRUE(tool->open);
    Drag({20, 80}, {100, 10});
    EXPECT_FLOAT_EQ(tool->speed, 3);

    // This lies below the window, where the button goes on but is cut off, so it does not count.
    // The drag starts on the button and scrolls instead of clicking; its 85 units are cut to 60.
    Tap({300, 80});
    Drag({300, 110}, {300, 195});
    EXPECT_EQ(tool->scroll, Vec2(0, 60));
    EXPECT_EQ(tool->closed, 0);
    Tap({300, 110});
    EXPECT_EQ(tool->closed, 1);
}

}
