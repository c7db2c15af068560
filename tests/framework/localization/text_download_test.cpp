/*
 * Runs LocalizationManager against a local HTTPS server to see when a language's table is
 * downloaded, taken from its cache file, replaced by the main language's or dropped. The fixture
 * serves English and Russian; a test changes the answers before the request goes out. Init begins
 * the first load and Languages::SetLanguage later ones, and frames must run for a download to
 * arrive.
 */
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "framework/localization/localization_manager.h"
#include "support/framework_test.h"
#include "support/https_server.h"

using namespace testing;
using Engine::Files;
using Zelk::LocalizationManager;
using Zelk::Localization::InitLocalization::Init;
using enum Language;

namespace {

// The greeting goes into the JSON unescaped, so it must hold no quote or backslash.
std::string Table(const std::string& greeting) {
    return R"({"data": [{"key": "hello", "text": ")" + greeting + R"("}]})";
}

class TextDownloadTest : public Testing::FrameworkTest {
protected:
    TextDownloadTest() {
        Engine::Device::SetVersion("1.4");
        settings().available_languages = {English, Russian, French};
        // The language's name in lower case goes between the two parts, and .json after them:
        // English gives /Textenglish.json.
        settings().localized_text_path = {server.Url("/Text"), ""};
        server.Serve("/Textenglish.json", {.body = Table("Hello")});
        server.Serve("/Textrussian.json", {.body = Table("Привет")});
    }

    /// Waits for the language's table, and for its file to be written.
    static std::string GreetingOnceIn(Language lang) {
        // Waits on the loaded language, not the chosen one, so a test can choose French and wait
        // for its English fallback.
        RunUntil([&] { return LocalizationManager::loaded_text_lang() == lang; });
        RunFrames();
        return LocalizationManager::GetString("hello");
    }

    /// Starting in Russian, the player picks `other` and, while its table is held back, Russian again.
    void OvertakeWithRussian(Language other) {
        Engine::Device::SetSystemLanguage("Russian");
        Init();
        GreetingOnceIn(Russian);
        Languages::SetLanguage(other);
        // No frame runs between the two choices, so the other table can arrive only after it was
        // overtaken.
        Languages::SetLanguage(Russian);
        server.Release();
    }

    static Files::Path Cached(const std::string& name) { return Files::cacheFolder() / "CachedText" / name; }

    Testing::HttpsServer server;
};

TEST_F(TextDownloadTest, ATableIsFetchedOnce) {
    Init();
    EXPECT_EQ(GreetingOnceIn(English), "Hello");
    EXPECT_EQ(Files::Read(Cached("Textenglish1.4.t")), Table("Hello"));

    Languages::SetLanguage(Russian);
    EXPECT_EQ(LocalizationManager::GetString("hello"), "Hello") << "the old table serves until the new one is here";
    EXPECT_EQ(GreetingOnceIn(Russian), "Привет");
    Languages::SetLanguage(English);
    EXPECT_EQ(LocalizationManager::GetString("hello"), "Hello");
    EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(TextDownloadTest, ADamagedCacheFileIsFetchedAgain) {
    Files::Write(Cached("Textenglish1.4.t"), "{\"data\": [");
    Init();
    EXPECT_EQ(GreetingOnceIn(English), "Hello");
    EXPECT_EQ(Files::Read(Cached("Textenglish1.4.t")), Table("Hello"));
}

TEST_F(TextDownloadTest, ATableArrivesEvenWithoutACache) {
    // A file under this name keeps the folder from being created. That costs one logged error, not
    // the greeting.
    Files::Write(Files::cacheFolder() / "CachedText", "a file in the folder's place");
    Init();
    EXPECT_EQ(GreetingOnceIn(English), "Hello");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("LoadableLangText")));
}

TEST_F(TextDownloadTest, ABadAnswerFallsBackToTheMainLanguageAndIsNotKept) {
    // A sound table under status 500, a page that isn't JSON and a table cut off after 10 bytes
    // must all count as failures.
    server.ServeInTurn("/Textfrench.json", {{.status = 500, .body = Table("Erreur")},
                                            {.body = "<html>Sign in to the network</html>"},
                                            {.body = Table("Bonjour"), .breakAfter = 10}});
    Init();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Without this step the second pass would find English still loaded from the first
        // fallback, and the wait below would end before French was tried.
        Languages::SetLanguage(Russian);
        GreetingOnceIn(Russian);
        Languages::SetLanguage(French);
        EXPECT_EQ(GreetingOnceIn(English), "Hello");
        EXPECT_THAT(std::exchange(log.warnings, {}),
                    ElementsAre("LocalizationManager: Text file for French not found !"));
        EXPECT_FALSE(Files::Exists(Cached("Textfrench1.4.t")));
    }
}

TEST_F(TextDownloadTest, ADownloadThatStallsFailsAfterHalfAMinute) {
    server.Serve("/Textfrench.json", {.body = Table("Bonjour"), .stallAfter = 10});
    Engine::Device::SetSystemLanguage("French");
    Init();
    RunUntil([&] { return !server.requests().empty(); });
    Engine::Http::SetFrameWait(std::chrono::milliseconds(1));
    // Scaled time stands still from here, so the 30 seconds must be counted in unscaled time.
    Time::SetScale(0);

    EXPECT_NEAR(RunUntil([&] { return !log.warnings.empty(); }), 30, 1);
    EXPECT_EQ(GreetingOnceIn(English), "Hello");
}

TEST_F(TextDownloadTest, ATableThatWasOvertakenIsDropped) {
    server.Serve("/Textenglish.json", {.body = Table("Hello"), .silent = true});
    OvertakeWithRussian(English);
    // The file shows that the late table did arrive; without this wait the greeting could be right
    // merely because nothing had come yet.
    RunUntil([] { return Files::Exists(Cached("Textenglish1.4.t")); });
    EXPECT_EQ(LocalizationManager::GetString("hello"), "Привет");
}

TEST_F(TextDownloadTest, AnOvertakenTableThatFailsIsReportedButFallsBackOverNothing) {
    server.Serve("/Textfrench.json", {.status = 500, .silent = true});
    OvertakeWithRussian(French);
    RunUntil([&] { return !log.warnings.empty(); });
    // Gives a mistaken fallback time to send its request for English, which the last check would
    // then find.
    RunFrames(30);
    EXPECT_THAT(log.warnings, ElementsAre("LocalizationManager: Text file for French not found !"));
    EXPECT_EQ(LocalizationManager::GetString("hello"), "Привет");
    EXPECT_THAT(server.requests(), Each(Field(&Testing::HttpsServer::Request::target, Not(HasSubstr("english")))));
}

TEST_F(TextDownloadTest, LanguagesInFoldersOfTheirOwnDoNotShareACacheFile) {
    // Both addresses end in table.json, so a cache name made from that alone would give Russian
    // the English "Hi".
    settings().localized_text_path = {server.Url("/"), "/table"};
    server.Serve("/english/table.json", {.body = Table("Hi")});
    server.Serve("/russian/table.json", {.body = Table("Здравствуй")});
    Init();
    EXPECT_EQ(GreetingOnceIn(English), "Hi");
    Languages::SetLanguage(Russian);
    EXPECT_EQ(GreetingOnceIn(Russian), "Здравствуй");
}

}
