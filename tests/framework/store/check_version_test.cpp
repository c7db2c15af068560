/*
 * Drives the store version check against a local server and reads its effects in preferences, the
 * warning panel and the opened links. A newer version on the store page is kept under one key, and
 * the start of the fourteen days under another; a failed check clears both. The check runs over
 * several frames, so the tests wait for a sign in the preferences or on the server before they
 * look at the result.
 */
#include "framework/store/check_version.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "framework/store/store_settings.h"
#include "framework/utils/stamps.h"
#include "framework/views/warning_panel.h"
#include "store_pages.h"
#include "support/framework_test.h"
#include "support/https_server.h"
#include "support/touching.h"

using namespace testing;
using namespace Testing;
using namespace Zelk;
using Engine::Device;
using Engine::Preferences;

namespace {

constexpr const char* pending = "requereVersionUpdateStr";
constexpr const char* firstSeen = "dateFirstRequereUpdate";

class VersionCheck : public Testing::FrameworkTest {
protected:
    VersionCheck() {
        Device::SetVersion("1.9.5");
        StoreSettings::Edit().android_store_root = server.Url();
    }

    /// Runs the start-up check and waits for the request's outcome.
    void Check() {
        CheckVersionModule::StaticAwake();
        RunFrames(2);
        // The wait ends when the request reaches the server, or after five seconds; the reply is
        // still to be read then, hence the extra half second.
        RunUntil([&] { return !server.requests().empty(); }, 5);
        Run(0.5f);
    }

    static ::Ref<::Node> Part(const std::string& path) {
        return WarningPanel::Instance()->node().Find("Panel/" + path);
    }

    Testing::HttpsServer server;
};

TEST_F(VersionCheck, ANewerStoreVersionAsksForAnUpdate) {
    server.Serve("/store/apps/details", {.body = Testing::AppPage("1.10.0")});
    Check();
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests()[0].target, "/store/apps/details?id=com.bramlo.pimlo&hl=en");
    // As text 1.10.0 would sort before 1.9.5, since 1 comes before 9; by number 10 is more than 9.
    EXPECT_EQ(Preferences::GetString(pending), "1.10.0") << "compared by number, not as text";
    ASSERT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(Part("Title")->Get<Engine::Text>()->text, "Update is available!");

    std::vector<std::string> opened;
    const Engine::Object listener;
    Device::OnUrlOpened.Add(&listener, [&](const std::string& url) { opened.push_back(url); });
    Tap(Part("Buttons/Accept"));
    EXPECT_THAT(opened, ElementsAre(StartsWith("market://details?id=com.bramlo.pimlo&referrer=")));
    EXPECT_TRUE(WarningPanel::IsShown()) << "accepting leaves the prompt";
    Tap(Part("Buttons/Cancel"));
    Run(1);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(VersionCheck, TheSameVersionForgetsAnOldPrompt) {
    // The old 1.9.7 is newer than the installed 1.9.5, so it is the store's answer that has to
    // clear it.
    Preferences::SetString(pending, "1.9.7");
    server.Serve("/store/apps/details", {.body = Testing::AppPage("1.9.5")});
    Check();
    EXPECT_FALSE(Preferences::HasKey(pending));
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(VersionCheck, AFailedCheckForgetsWhatItKnewAndSaysNothing) {
    struct Case {
        std::string name;
        Testing::HttpsServer::Reply reply;
    };
    // This is a good page with a newer version, so the case with status 500 shows that the body of
    // a failed reply is not used.
    const std::string page = Testing::AppPage("2.0.0");
    const std::vector<Case> cases{
        {"no markers", {.body = "<html><body>Moved</body></html>"}},
        {"no version", {.body = "<p>>Current Version<</p><i>Varies with device</i>"}},
        {"missing", {.status = 404}},
        {"failing", {.status = 500, .body = page}},
        {"stalled", {.silent = true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clearing the preferences also removes the key of the last check; left in place, it would
        // let the daily limit hold back the next case's request.
        Preferences::DeleteAll();
        Preferences::SetString(pending, "5.0");
        Utils::SetCurrentTimeToPref(firstSeen);
        server.Serve("/store/apps/details", each.reply);
        // The server keeps the requests of earlier cases, so this case's single request shows as a
        // difference of one.
        const std::size_t before = server.requests().size();
        CheckVersionModule::CheckVersion();
        RunUntil([&] { return !Preferences::HasKey(pending); }, 30);
        EXPECT_EQ(server.requests().size(), before + 1);
        EXPECT_FALSE(Preferences::HasKey(firstSeen));
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

TEST_F(VersionCheck, AnUnreadableVersionIsPassedOver) {
    struct Case {
        std::string name;
        std::string body;
    };
    const std::string page = Testing::AppPage("2.0.0");
    // The first page ends at 2.0, inside the number and before its closing tag, and the second in
    // half a character. The other versions have 2 and 9 characters, which the warnings below name.
    for (const Case& each :
         {Case{"cut", page.substr(0, page.find("2.0.0") + 3)},
          Case{"cut in a character", page.substr(0, page.find("2.0.0")) + "\xd0"},
          Case{"too short", Testing::AppPage("12")}, Case{"too long", Testing::AppPage("1.2.3.456")}}) {
        SCOPED_TRACE(each.name);
        Preferences::DeleteAll();
        server.Serve("/store/apps/details", {.body = each.body});
        CheckVersionModule::CheckVersion();
        // The pending key is missing from the start and cannot mark the end, so the last check's
        // key is awaited instead.
        RunUntil([] { return Preferences::HasKey(CheckVersionModule::lastCheckPref); }, 10);
        Run(0.2f);
        EXPECT_FALSE(Preferences::HasKey(pending));
        EXPECT_FALSE(WarningPanel::IsShown());
    }
    EXPECT_THAT(log.warnings, Contains(HasSubstr("wrong version size 2 chars.")));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("wrong version size 9 chars.")));
}

TEST_F(VersionCheck, ThereIsOneRequestADay) {
    server.Serve("/store/apps/details", {.body = Testing::AppPage("1.9.5")});
    Check();
    // 23 hours are within the day and send nothing; the 2 added below make 25 and allow a second
    // request.
    Engine::WallClock::Advance(std::chrono::hours(23));
    CheckVersionModule::CheckVersion();
    Run(1);
    EXPECT_THAT(server.requests(), SizeIs(1));
    Engine::WallClock::Advance(std::chrono::hours(2));
    CheckVersionModule::CheckVersion();
    RunUntil([&] { return server.requests().size() == 2; });
}

TEST_F(VersionCheck, AfterFourteenDaysCancellingQuits) {
    Device::SetReachability(Engine::Reachability::NotReachable);
    Preferences::SetString(pending, "2.0");
    // The early pass must come first, because the late one leaves the panel open and the quit
    // requested. Each pass sets the stamp anew, so its time is counted from its own start, one
    // second short of or past fourteen days.
    for (const bool late : {false, true}) {
        Utils::SetCurrentTimeToPref(firstSeen);
        if (late)
            Engine::WallClock::Advance(std::chrono::days(14) + std::chrono::seconds(1));
        else
            Engine::WallClock::Advance(std::chrono::days(14) - std::chrono::seconds(1));
        CheckVersionModule::CheckVersion();
        Run(1);
        ASSERT_TRUE(WarningPanel::IsShown());
        Tap(Part("Buttons/Cancel"));
        Run(1);
        EXPECT_EQ(WarningPanel::IsShown(), late);
        EXPECT_EQ(Engine::Application::quitRequested(), late);
    }
    EXPECT_THAT(server.requests(), IsEmpty()) << "offline, nothing is asked";
    Device::SetReachability(Engine::Reachability::LocalAreaNetwork);
}

TEST_F(VersionCheck, WithoutAStoresAddressTheCheckFailsAndForgetsTheUpdate) {
    // With an empty address no request can reach a store, yet the check must end like other
    // failures and clear both keys.
    StoreSettings::Edit().android_store_root = "";
    Preferences::SetString(pending, "2.0");
    Utils::SetCurrentTimeToPref(firstSeen);
    CheckVersionModule::CheckVersion();
    RunUntil([&] { return !Preferences::HasKey(pending); }, 10);
    EXPECT_FALSE(Preferences::HasKey(firstSeen));
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_THAT(log.warnings, Contains(StartsWith("Check version on market failed! Error:")));
}

TEST_F(VersionCheck, TheButtonShowsOnlyWhileThereIsAnUpdate) {
    LoadScene(R"(
using: [Zelk]
nodes:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Update, Image: {}, UpdateAppButton: {}}
)");
    EXPECT_FALSE(NodeAt("Update")->isActive());
    // Compares with the installed 1.9.5 directly, without a request, and the button has to appear
    // without the scene being loaded again.
    CheckVersionModule::CompareVersion("3.0");
    EXPECT_TRUE(NodeAt("Update")->isActive());
    std::vector<std::string> opened;
    const Engine::Object listener;
    Device::OnUrlOpened.Add(&listener, [&](const std::string& url) { opened.push_back(url); });
    Tap(NodeAt("Update"));
    EXPECT_THAT(opened, ElementsAre(StartsWith("market://details?id=com.bramlo.pimlo")));
}

}
