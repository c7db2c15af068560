/*
 * Loads small scenes with one or two interface widgets and checks what they show after time or the
 * screen has changed. Time comes from two sources: Run moves the game along, while the countdown
 * follows the wall clock, which its test sets and advances by hand. Bad indexes and lists too
 * short to scroll must be reported and leave the display as it was.
 */
#include "engine/platform/screen.h"
#include "framework/localization/localization_manager.h"
#include "support/toolkit_test.h"
#include "toolkit/widgets/display_widgets.h"
#include "toolkit/widgets/motion_widgets.h"
#include "toolkit/widgets/screen_fit.h"

namespace {

using namespace std::chrono_literals;
using Engine::Screen, Engine::WallClock;
using testing::SizeIs, Testing::IsNear;

class Widgets : public Testing::ToolkitTest {
protected:
    // The items are pasted in as a YAML list of the content's children; the interval, animation
    // time and sizes are the same for each test.
    void LoadList(const std::string& items) {
        LoadScene(R"(nodes:
          - name: List
            RectTransform: {sizeDelta: [100, 100]}
            ScrollView: {content: Content}
            UI.AutoScroll: {interval: 1, animationDuration: 0.5, oneWay: true}
            children: [{name: Content, RectTransform: {sizeDelta: [300, 100]}, children: )" +
                  items + "}]");
    }
};

TEST_F(Widgets, TheScreensShapeScalesNodesAndSizesTheCamera) {
    const struct {
        int width, height;
        // The width 1610 lies between 16:10 and 16:9, and its multiplier lies between theirs: 0.92
        // + 0.01 / 0.1778 * 0.1 = 0.9256. The camera size is not blended in that way: it is 5
        // there.
        float multiplier, cameraSize;
    } cases[] = {{1600, 900, 1.02f, 4}, {1600, 1000, 0.92f, 4.16f}, {1610, 1000, 0.9256f, 5}, {1024, 768, 0.77f, 5}};

    for (const auto& each : cases) {
        // The size must be set before the scene loads, since the widgets are checked straight
        // after loading without a frame in between.
        Screen::SetSize(each.width, each.height);
        LoadScene(R"(nodes:
          - {name: Camera, Camera: {}, Orbek.GameplayZone: {}}
          - {name: Wide, Orbek.AutoAspectRatio: {transformsToResize: [.]}}
          - {name: Both, Orbek.AutoAspectRatio: {transformsToResizeXY: [.], minXYScale: [0, 0.9], maxXYScale: [0, 1]}})");
        EXPECT_FLOAT_EQ(Engine::Camera::main()->size, each.cameraSize);
        EXPECT_THAT(NodeAt("Wide")->localScale(), IsNear(Vec3(each.multiplier, 1, 1)));
        // Limits of 0 leave x free, while y is held between 0.9 and 1: 1.02 becomes 1 and 0.77
        // becomes 0.9.
        EXPECT_THAT(NodeAt("Both")->localScale(),
                    IsNear(Vec3(each.multiplier, std::clamp(each.multiplier, 0.9f, 1.f), 1)));
    }
}

TEST_F(Widgets, AListScrollsFromItemToItemAndRound) {
    LoadList("[{name: A}, {name: B}, {name: C}]");
    // The widget has added a child of its own to the three.
    EXPECT_EQ(NodeAt("Content")->childCount(), 4);
    // Moves take half a second and come once a second, so samples at 0.8, 1.8, 2.8 and 3.8 seconds
    // fall while the list rests.
    Run(0.8f);
    for (const float position : {0.f, 0.5f, 1.f, 0.f}) {
        EXPECT_NEAR(Get<Engine::ScrollView>("List")->horizontalNormalizedPosition(), position, 1e-3f);
        Run(1);
    }
}

TEST_F(Widgets, AListOfOneIsLeftAlone) {
    LoadList("[{name: A}]");
    Run(2);
    // One item gives nowhere to scroll to. The widget reports it, adds no child and does not move
    // the content.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(NodeAt("Content")->childCount(), 1);
    EXPECT_EQ(NodeAt("Content")->localPosition(), Vec3(0));
}

TEST_F(Widgets, ACountdownCutsSecondsAndHoldsAtZero) {
    WallClock::SetNow(WallClock::now());
    LoadScene("nodes: [{name: Clock, Text: {}, UI.CountdownText: {timeSpanMinutes: 90}}]");
    // The steps add up. After 10 ms the rest is 01:29:59.99, which is cut and not rounded; 89
    // minutes later it is 59.99 seconds; the last step goes past the end and must not turn
    // negative. The first pair fixes the type as milliseconds, to which the minutes convert.
    for (const auto& [passed, shown] : {std::pair{10ms, "01:29:59"}, {89min, "00:00:59"}, {5min, "00:00:00"}}) {
        WallClock::Advance(passed);
        RunFrames();
        EXPECT_EQ(Get<Engine::Text>("Clock")->text, shown);
    }
}

TEST_F(Widgets, SwitchersWrapRoundAndRefuseWhatTheyCannotShow) {
    Zelk::Localization::InitLocalization::Init();
    Zelk::LocalizationManager::SetLanguage(Language::English);
    // The language arrives some time after it is asked for, and the texts below need it loaded.
    RunUntil([] { return Zelk::LocalizationManager::loaded_text_lang() == Language::English; });
    LoadScene(R"(nodes:
      - {name: Icon, Image: {}, UI.ImageSpriteSwitcher: {sprites: [common/fruits/Pear, ~, common/fruits/Cherry]}}
      - {name: Label, Text: {}, UI.MultipleKeyLocalizedText: {keys: [play_btn, nothing, settings]}, UI.LocalizedTextSwitcher: {}})");
    const auto icon = Get<UI::ImageSpriteSwitcher>("Icon");
    const auto label = Get<UI::LocalizedTextSwitcher>("Label");

    // The entry at 1 is null, so the image turns transparent.
    icon->ChangeSprite(1);
    EXPECT_EQ(Get<Engine::Image>("Icon")->color.a, 0);
    // Wraps round: 5 % 3 = 2, the Cherry. The -1 after it is refused and leaves the Cherry in
    // place.
    icon->ChangeSprite(5);
    icon->ChangeSprite(-1);
    // The switcher has no keys yet, so it refuses and the other component's text stays. There the
    // unknown key gives an empty piece between two spaces.
    label->ChangeText(0);
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    EXPECT_EQ(Get<Engine::Image>("Icon")->sprite->name(), "Cherry");
    EXPECT_EQ(Get<Engine::Text>("Label")->text, "Play  Settings");

    label->keys = {"play_btn", "settings"};
    // With two keys 3 % 2 = 1, which is "settings".
    label->ChangeText(3);
    EXPECT_EQ(Get<Engine::Text>("Label")->text, "Settings");
}

TEST_F(Widgets, AShakeStaysNearItsPlaceAndReturnsToIt) {
    LoadScene("nodes: [{name: Bell, position: [3, 4], UI.Shake: {shakeAmount: 0.5}, UI.Rotate: {}}]");
    Run(0.5f);
    EXPECT_NE(NodeAt("Bell")->position(), Vec3(3, 4, 0));
    // The shake may stray up to its amount of 0.5 from the starting place, not from wherever the
    // last frame left it.
    EXPECT_THAT(NodeAt("Bell")->position(), IsNear(Vec2(3, 4), 0.5f));
    EXPECT_NEAR(NodeAt("Bell")->rotation().y, 50, 2);
    NodeAt("Bell")->SetActive(false);
    // The exact position is back at once, without a frame, so a node that is switched off in
    // mid-shake keeps no offset.
    EXPECT_EQ(NodeAt("Bell")->position(), Vec3(3, 4, 0));
}

}
