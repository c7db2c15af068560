/*
 * The hidden menu is tested from the outside: taps on a secret image lead to a code gate, the
 * right code opens the menu, and closing it returns to the first scene. The fixture starts in a
 * scene called Desk, and OpenMenu walks the whole way for tests that need the finished menu.
 * Extensions are plain functions put into the registry beforehand, since the menu picks them up
 * while it is built. The last tests cover the helper that outlives scene changes and the shorter
 * way in for the editor.
 */
#include "framework/devmenu/hidden_information.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "framework/runtime/service_container.h"
#include "support/framework_test.h"
#include "support/touching.h"

#include <regex>
#include <sstream>

using namespace testing;
using namespace Testing;
using namespace Zelk;
using Zelk::Utility::HiddenMenuExtension;
using Zelk::Utility::HiddenMenuExtensionAttribute;
using Transform = HiddenMenuExtensionAttribute::Transform;
using Engine::World;

namespace {

// The extensions are plain functions without access to a fixture, so they report here. A single
// test registers the ones that write to it, and it counts on finding the list empty.
std::vector<std::string> calls;

// Stands in for any tool: one call adds one button to the row it is given, which lets tests count
// buttons per row.
void Utility(const Transform& row) {
    CanvasConstructor::AddButton(row, "Tool", nullptr);
}

void Info(std::string& builder) {
    builder += "Extra: <b>yes</b>\n";
}

// Throws on purpose, to show that one extension's failure is logged and the others still run.
void Failing(std::string&) {
    throw std::runtime_error("no such device");
}

// A block draws at the height it is given and answers where the next one starts, here 50 further
// on.
float EarlyBlock(const Transform& content, float height) {
    calls.push_back(fmt::format("early {}", height));
    CanvasConstructor::AddText("Early", content, 50, height);
    return height + 50;
}

float LateBlock(const Transform&, float height) {
    calls.push_back(fmt::format("late {}", height));
    return height + 10;
}

void Closed() {
    calls.push_back("closed");
}

class HiddenMenu : public FrameworkTest {
protected:
    HiddenMenu() {
        // The scene goes in as content, not through LoadScene, because the menu has to load it
        // again by name when it closes.
        AddContent("Desk.scene.yaml", R"(
using: [Zelk]
nodes:
  - {name: Main Camera, position: [0, 0, -10], Camera: {size: 5}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Secret, RectTransform: {sizeDelta: [200, 200]}, Image: {}, HiddenInformation: {}}
)");
        World::Load("Desk");
        RunFrames(2);
    }

    // The pause after each tap is game time. It also follows the last tap, which gives the change
    // of scene time to happen.
    static void TapSecret(int times, float apart = 0.2f) {
        for (int i = 0; i < times; ++i) {
            Tap(NodeAt("Secret"));
            Run(apart);
        }
    }

    static std::string scene() { return World::activeScene().name(); }

    /// From the taps to the built menu.
    void OpenMenu() {
        TapSecret(6);
        Tap(NodeAt("AccessGate/InputField"));
        Type("4273");
        HitKey(Engine::Key::Enter);
        // The gate already lives in a scene named HiddenMenu, so the scene's name alone would be
        // true at once. RectView shows that the menu itself is there.
        RunUntil([] { return World::activeScene().name() == "HiddenMenu" && World::FindNode("HiddenMenu/RectView"); });
        RunFrames(5);
    }

    // The column's height tells how many rows were laid out, at 70 each.
    static float ColumnHeight() { return NodeAt("Vertical")->Get<Engine::RectTransform>()->sizeDelta().y; }
};

TEST_F(HiddenMenu, TheSixthQuickTapOpensTheGate) {
    TapSecret(5);
    EXPECT_EQ(scene(), "Desk");
    // Lets the five taps lapse. Otherwise the next series would open the gate at its first tap.
    Run(8);
    // From the first tap to the sixth is 5 times 1.7, or 8.5 seconds, just over the limit of 8.
    TapSecret(6, 1.7f);
    EXPECT_EQ(scene(), "Desk") << "six taps over more than 8 s";
    Run(8);
    TapSecret(6);
    EXPECT_EQ(scene(), "HiddenMenu");
    EXPECT_TRUE(NodeAt("AccessGate/InputField")->Get<Engine::InputField>()->masked);
}

TEST_F(HiddenMenu, AWrongCodeDoesNothingAndTheRightOneOpensTheMenuAtTheEndOfTheEdit) {
    TapSecret(6);
    Tap(NodeAt("AccessGate/InputField"));
    Type("1234");
    HitKey(Engine::Key::Enter);
    Run(1);
    EXPECT_TRUE(World::FindNode("AccessGate"));
    EXPECT_FALSE(HiddenInformation::isOpened());

    Tap(NodeAt("AccessGate/InputField"));
    // The field still holds the four wrong digits, and typing on would only add to them.
    for (int i = 0; i < 4; ++i) HitKey(Engine::Key::Backspace);
    Type("4273");
    HitKey(Engine::Key::Enter);
    RunUntil([] { return bool(World::FindNode("HiddenMenu/RectView")); });
    EXPECT_FALSE(World::FindNode("AccessGate"));
    EXPECT_TRUE(HiddenInformation::isOpened());
    for (const auto& lines : {log.infos, log.warnings, log.errors})
        EXPECT_THAT(lines, Each(Not(HasSubstr("4273")))) << "the code is never logged";
}

TEST_F(HiddenMenu, CancelGoesBackToTheSceneLoadedAfresh) {
    // gMock has a testing::Ref too, brought in by the using directive above, so the name needs its
    // leading colons.
    const ::Ref<::Node> before = NodeAt("Secret");
    TapSecret(6);
    Tap(NodeAt("AccessGate")->children().at(2));
    RunFrames(3);
    EXPECT_EQ(scene(), "Desk");
    // The old reference is empty although a node named Secret exists again: the scene was built
    // anew, not resumed.
    EXPECT_FALSE(before);
    EXPECT_TRUE(World::FindNode("Secret"));
}

TEST_F(HiddenMenu, ExtensionsRunByPriorityAndAFailingOneIsLogged) {
    // Registered before the early block on purpose. The priorities 5 and -100 decide the order,
    // the higher going first.
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::GUIBlock, &LateBlock, "Tests.LateBlock", -100});
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::GUIBlock, &EarlyBlock, "Tests.EarlyBlock", 5});
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo, &Failing, "Tests.Failing", 50});
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo, &Info, "Tests.Info"});
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::OnClosed, &Closed, "Tests.Closed"});
    OpenMenu();

    ASSERT_THAT(calls, SizeIs(2));
    // Skips the six characters of "early " to reach the height.
    const float early = std::stof(calls[0].substr(6));
    EXPECT_EQ(calls[1], fmt::format("late {}", early + 50)) << "the later block gets the height the first answered";
    // Info runs although Failing threw. The line break it appends is gone from the end of the
    // shown text.
    EXPECT_THAT(NodeAt("Content/Text")->Get<Engine::Text>()->text, EndsWith("Extra: <b>yes</b>"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Hidden menu attach BuildInfo extension failed. Target: Tests.Failing")));
    EXPECT_FALSE(World::FindNode("Loading"));

    // The fourth button of the first row closes the menu.
    Tap(NodeAt("Vertical/Horizontal")->children().at(3));
    RunFrames(3);
    EXPECT_EQ(calls.back(), "closed");
    EXPECT_EQ(scene(), "Desk");
}

TEST_F(HiddenMenu, NineUtilitiesInPortraitMakeThreeRows) {
    // The screen is turned before the menu opens, because the rows are laid out for the shape it
    // has then.
    Engine::Screen::SetSize(720, 1280);
    RunFrames(2);
    for (int i = 0; i < 9; ++i)
        registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility, &Utility, "Tests.Utility"});
    registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::GUILine, &Utility, "Tests.Line"});
    OpenMenu();
    const auto rows = NodeAt("Vertical")->children();
    // One row of the menu's own, three of tools, and one for the GUILine extension, which gets a
    // row to itself.
    ASSERT_THAT(rows, SizeIs(5));
    std::vector<std::size_t> tools;
    for (std::size_t i = 1; i < 4; ++i) tools.push_back(rows[i]->children().size());
    EXPECT_THAT(tools, ElementsAre(4, 4, 1));
    // That makes 5 rows of 70, or 350.
    EXPECT_EQ(ColumnHeight(), 70 + 3 * 70 + 70);
}

TEST_F(HiddenMenu, InLandscapeSevenUtilitiesShareARow) {
    for (int i = 0; i < 8; ++i)
        registry().Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility, &Utility, "Tests.Utility"});
    OpenMenu();
    // The eighth tool starts a second row: 70 for the menu's own row and 140 for the tools, 210 in
    // all.
    EXPECT_EQ(ColumnHeight(), 70 + 2 * 70);
}

TEST_F(HiddenMenu, TheTestHelperLastsAcrossScenesAndCountsErrors) {
    // Puts 8 seconds between the start of the run and the making of the menu's scene. A clock
    // counted from the start would then exceed the bound checked below.
    Run(8);
    const float opening = Engine::Time::now();
    OpenMenu();
    Tap(NodeAt("Vertical/Horizontal/Toggle"));
    const auto helper = World::Find<HiddenInformation::TestHelper>();
    ASSERT_TRUE(helper);
    // The helper sits on the service container's node, not in the scene, and so survives loading
    // another.
    EXPECT_EQ(&helper->node(), &ServiceContainer::gameObject());

    Run(5);
    std::smatch seconds;
    ASSERT_TRUE(
        std::regex_search(helper->totalSystemInfo, seconds, std::regex("^Scene: <b>HiddenMenu</b> : (\\d+) sec")));
    EXPECT_LE(std::stoi(seconds[1]), int(Engine::Time::now() - opening))
        << "from its scene's making, not from the start of the run";
    World::Load("Desk");
    Run(2.5f);
    EXPECT_TRUE(helper) << "it survives the change of scene";
    EXPECT_THAT(helper->totalSystemInfo,
                AnyOf(StartsWith("Scene: <b>Desk</b> : 1 sec\n"), StartsWith("Scene: <b>Desk</b> : 2 sec\n")))
        << "counted from the scene's load";

    helper->OnSpeedSlider(5.9f);
    EXPECT_EQ(Engine::Time::scale(), 2.5f);
    std::string message;
    // Each of these letters takes two bytes in UTF-8. The message is 110 characters but 220 bytes,
    // so counting bytes would give 4 wrapped lines where 2 are right.
    for (int i = 0; i < 110; ++i) message += "ж";
    Log::Error("{}", message);
    // Takes the deliberate error out of the test's log. The helper has its own count and keeps it.
    log.TakeErrors();
    EXPECT_EQ(helper->errorsCount, 1);
    // The message, then three calls of its stack, the test's own first, then an empty line.
    std::vector<std::string> lines;
    std::istringstream list(helper->errorsList);
    for (std::string line; std::getline(list, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "-- " + message);
    EXPECT_THAT(lines[1], StartsWith(" > "));
    EXPECT_THAT(lines[1], HasSubstr("TheTestHelperLastsAcrossScenesAndCountsErrors_Test::TestBody"));
    EXPECT_THAT(lines[3], StartsWith(" > "));
    EXPECT_EQ(lines[4], "");
    int wrapped = 110 / 55; // characters, not bytes
    // The three characters " > " are left out, and each full 55 of the rest adds one line.
    for (int i = 1; i <= 3; ++i) wrapped += int(lines[i].size() - 3) / 55;
    EXPECT_EQ(helper->additionalLine, wrapped);
}

}

namespace {

TEST_F(HiddenMenu, InTheEditorFourTapsOpenTheMenuWithoutTheCode) {
    Engine::Device::SetEditor(true);
    // In the editor three taps are still too few and the fourth is enough, where a device needs
    // six and then the code.
    TapSecret(3);
    EXPECT_EQ(scene(), "Desk");
    TapSecret(1);
    RunUntil([] { return bool(World::FindNode("HiddenMenu/RectView")); });
    EXPECT_FALSE(World::FindNode("AccessGate"));
}

}
