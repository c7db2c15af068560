/*
 * Analytics events are caught here just as they leave the manager, each flattened into one string
 * of name, space and fields. An event without fields therefore ends in a space. The tests cover
 * the automatic start and screen reports, the checks on names and values, and the parsing of
 * fields from text.
 */
#include "framework/analytics/analytics_manager.h"
#include "support/framework_test.h"

namespace {

using namespace Zelk;
using Engine::Device;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::SizeIs;

class Analytics : public Testing::FrameworkTest {
protected:
    Analytics() {
        AnalyticsManager::OnLogEvent().Add(this, [this](const std::string& name, const EventFields& fields) {
            sent.push_back(name + ' ' + ConvertFieldsToString(fields));
        });
    }

    std::vector<std::string> sent;
};

TEST_F(Analytics, TheStartAndEveryScreenAreReported) {
    RunFrames(3);
    LoadScene("nodes: []");
    // A game mode other than the initial one is appended to the scene's name, giving Test_3 at the
    // reload.
    AnalyticsManager::game_mode = 3;
    Engine::World::Reload();
    // Activating a scene called None adds no entry to the list below.
    Engine::World::SetActiveScene(*Engine::World::CreateScene("None"));
    // The handler gets the name by reference and has the last word: its text is sent without the
    // _3.
    AnalyticsManager::OnScreenViewLog().Add(this, [](std::string& name, const Engine::Scene&) { name = "Renamed"; });
    Engine::World::Load("Test");

    EXPECT_THAT(sent, ElementsAre("StartApplication ", "LogScreen message:Test", "LogScreen message:Test_3",
                                  "LogScreen message:Renamed"));
}

TEST_F(Analytics, NamesAreCheckedEverywhereButEventsLeaveOnlyMobileDevices) {
    const std::string longest(40, 'n');
    AnalyticsManager::Log(longest);
    AnalyticsManager::Log("");
    Device::SetPlatform(Engine::Platform::LinuxPlayer);
    // Off mobile, 41 characters are still an error, so the name check comes before the platform
    // check. The Promo event has a valid name and is dropped without an error.
    AnalyticsManager::Log(longest + 'n');
    AnalyticsManager::Log(AnalyticsEvents::Promo, "level", 3);

    EXPECT_THAT(sent, ElementsAre(longest + ' '));
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(EndsWith("Param names can be 1..40 characters long!"))));
}

TEST_F(Analytics, TheEditorCleansValuesAndRefusesWhatTheServiceWould) {
    Device::SetEditor(true);
    // Letters and the space stay, while the plus sign, the accented letter and the exclamation
    // mark go. The two calls after it are refused whole: a space in a field's name, and a value of
    // 101 characters.
    AnalyticsManager::Log("Won", "a+b é!");
    AnalyticsManager::Log("Won", "bad name", 1);
    AnalyticsManager::Log("Won", std::string(101, 'v'));
    EXPECT_THAT(sent, ElementsAre("Won message:ab "));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

// Numbers are converted only when they fit: 4294967296 exceeds 32 bits, and it stays text, as do
// -4, 1.2.3 and a lone dot. A part without a value becomes the message, a later one replacing an
// earlier, and anything after a second colon is dropped.
TEST(EventFields, AreReadFromCompactText) {
    const std::pair<const char*, EventFields> cases[] = {
        {"level:3;speed: 2.5 ;n:-4", {{"level", 3}, {"speed", 2.5f}, {"n", "-4"}}},
        {"x:1.2.3;big:4294967296;dot:.", {{"x", "1.2.3"}, {"big", "4294967296"}, {"dot", "."}}},
        {";b:;k:v:w;:", {{"message", "b"}, {"k", "v"}}},
        {"one;two", {{"message", "two"}}},
        {"", {}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(ConvertStringToFieldss(text), fields) << text;
}

}
