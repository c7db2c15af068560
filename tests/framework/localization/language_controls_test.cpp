/*
 * The on-screen language controls are tested here: the sliding drawer of toggles, the labels that
 * follow the language, and the button that spawns toggles from flag sprites. Init must run before
 * a scene is loaded, and the offered languages must be set before Init, because the controls read
 * both as they start.
 */
#include "framework/localization/localization_manager.h"
#include "framework/localization/sliding_panel.h"
#include "support/framework_test.h"

using namespace Testing;
using namespace Zelk::Localization;
using enum Language;
using testing::Contains;

namespace {

class LanguageControls : public FrameworkTest {
protected:
    /// English is the third of the five that are offered.
    Ref<SlidingPanel> LoadDrawer() {
        settings().available_languages = {French, Polish, English, Russian, Czech};
        InitLocalization::Init();
        std::string yaml = R"(
using: [Zelk.Localization]
nodes:
- {name: Arrow, RectTransform: {}}
- name: Drawer
  RectTransform: {sizeDelta: [100, 200]}
  ScrollView: {content: List, horizontal: false}
  SlidingPanel: {Rotator: Arrow, slide_direction: [0, -1]}
  children:
  - name: List
    RectTransform: {sizeDelta: [100, 500], anchoredPosition: [0, -150]}
    children:)";
        // Six toggles are made for five offered languages. German is the extra one, and it has to
        // hide. The doubled braces are fmt's way of writing single ones.
        for (const char* name : {"German", "French", "Polish", "English", "Russian", "Czech"})
            yaml += fmt::format("\n    - {{name: {0}, Toggle: {{}}, LangToggle: {{lang: {0}}}}}", name);
        LoadScene(yaml);
        RunFrames();
        return Get<SlidingPanel>("Drawer");
    }
};

TEST_F(LanguageControls, TheDrawerSlidesToTheCurrentLanguageAndTurnsBackMidWay) {
    const auto drawer = LoadDrawer();
    EXPECT_FALSE(NodeAt("German")->isActive());
    EXPECT_TRUE(Get<Engine::Toggle>("English")->isOn());

    drawer->ShowMenu();
    // The drawer moves by its own height of 200 along the slide direction, and takes half a
    // second.
    EXPECT_NEAR(RunUntil([&] { return drawer->node().localPosition().y == -200; }), 0.5f, 0.02f);
    RunFrames();
    EXPECT_EQ(NodeAt("Arrow")->localAngle(), 180);
    // English is third of five, so two of the four steps lie above it: 1 - 2/4 is 0.5.
    EXPECT_NEAR(drawer->scroller->verticalNormalizedPosition(), 0.5f, 1e-3f);

    drawer->ShowMenu();
    Run(0.25f);
    // Turned back at about -100, the drawer has 100 left to go and takes the full half second for
    // it. After 0.25 seconds it has done half, which is -150. At an unchanged speed it would
    // already be back at -200.
    drawer->ShowMenu();
    Run(0.25f);
    EXPECT_NEAR(drawer->node().localPosition().y, -150, 6);
}

TEST_F(LanguageControls, ADrawerSwitchedOffWhileItMovesStopsWhereItIs) {
    const auto drawer = LoadDrawer();
    drawer->ShowMenu();
    Run(0.2f);
    drawer->node().SetActive(false);
    // After 0.2 of 0.5 seconds an even movement would give -80 and 72 degrees. The bounds are
    // wide, so the shape of the movement may vary.
    const float y = drawer->node().localPosition().y, angle = NodeAt("Arrow")->localAngle();
    EXPECT_LT(y, -50);
    EXPECT_GT(y, -150);
    EXPECT_GT(angle, 30);
    EXPECT_LT(angle, 150);

    Run(1);
    drawer->node().SetActive(true);
    RunFrames();
    // Exact equality: neither the second spent switched off nor the switching on may move it.
    EXPECT_EQ(drawer->node().localPosition().y, y);
    EXPECT_EQ(NodeAt("Arrow")->localAngle(), angle);

    // The interrupted opening counts as open, so this press closes. 0.6 seconds covers the whole
    // half second it takes.
    drawer->ShowMenu();
    Run(0.6f);
    EXPECT_EQ(drawer->node().localPosition().y, 0) << "the press closes it from where it stopped";
    EXPECT_EQ(NodeAt("Arrow")->localAngle(), 0);
}

TEST_F(LanguageControls, LabelsFollowTheLanguageOrKeepTheScenesText) {
    InitLocalization::Init();
    LoadScene(R"(
using: [Zelk.Localization]
nodes:
- {name: Unknown, Text: {text: Jump}, LanguageTextKey: {text_key: jump}}
- {name: Old, Text: {}, LanguageText: {}})");
    Languages::SetLanguage(Russian);
    // No text exists for the key jump, so the label keeps what the scene gave it.
    EXPECT_EQ(Get<Engine::Text>("Unknown")->text, "Jump");
    // This label names no key at all and still gets the text of the play button.
    EXPECT_EQ(Get<Engine::Text>("Old")->text, "Играть");
}

TEST_F(LanguageControls, TogglesAreSpawnedForTheFlagsInTheirOrder) {
    InitLocalization::Init();
    LoadScene(R"(
using: [Zelk.Localization]
nodes:
- name: Button
  Image: {}
  LangButton:
    lang_array: [framework/panels/Russian, framework/panels/Ring, framework/panels/English]
    toggles_parrent: List
    toggle_template: Model
- {name: List, ToggleGroup: {}, children: [{name: Stale}]}
- {name: Store, active: false, children: [{name: Model, Image: {}, Toggle: {}, LangToggle: {}}]})");
    // The sprite named Ring matches no language. It is reported when the scene loads and gets no
    // toggle later.
    EXPECT_THAT(log.infos, Contains("LangButton: Key are not language Ring"));
    Get<LangButton>("Button")->SpawnToggles();
    RunFrames(2);

    // Two toggles for the two real flags; the Stale child that was in the list before is gone.
    ASSERT_EQ(NodeAt("List")->childCount(), 2);
    const Node& first = NodeAt("List")->child(0);
    EXPECT_EQ(first.Get<Engine::Image>()->sprite->name(), "Russian");
    // Switching a spawned toggle on sets the language, and the group switches the English one off.
    first.Get<Engine::Toggle>()->SetOn(true);
    EXPECT_EQ(Languages::GetLanguage(), Russian);
    EXPECT_FALSE(Get<Engine::Toggle>("List/English")->isOn());
}

}
