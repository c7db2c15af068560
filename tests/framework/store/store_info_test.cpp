/*
 * Checks how store pages become application records, how the game's own record is cached, and how
 * store links and icon paths are formed. A loader fetches a page and the parser looks for markers
 * in it; the refreshed record goes to a cache file, which is read before the record shipped with
 * the game. Pages come from AppPage or short strings, and requests go to a local server.
 */
#include "framework/store/application_info.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/store/const_settings.h"
#include "framework/store/store_settings.h"
#include "framework/store/texture_utils.h"
#include "framework/utils/utf8.h"
#include "store_pages.h"
#include "support/framework_test.h"
#include "support/https_server.h"

using namespace testing;
using namespace Zelk;
using namespace Zelk::AppStore;
using Engine::Device;
using Engine::Files;
using Engine::Platform;

namespace {

// The text may take several bytes for one character: 100 times ж is 100 characters but 200 bytes.
std::string Characters(const std::string& one, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += one;
    return text;
}

class StoreInfo : public Testing::FrameworkTest {
protected:
    StoreInfo() { StoreSettings::Edit().android_store_root = server.Url(); }

    Testing::HttpsServer server;
};

TEST_F(StoreInfo, TheAppPageGivesEveryField) {
    const auto info = ApplicationInfoLoader::ParseAndroidPage(Testing::AppPage("10.2.1"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->artworkUrl100, "https://img.example/icon.png");
    EXPECT_EQ(info->trackName, "Berry  Friends") << "numeric references are removed";
    EXPECT_EQ(info->artistId, "store/apps/dev?id=1234");
    EXPECT_EQ(info->imageURL(), "https://img.example/shot1.png");
    EXPECT_EQ(info->description, "A meadow of games.");
    EXPECT_EQ(info->version, "10.2.1") << "the whole number before the first point";
}

TEST_F(StoreInfo, ALongDescriptionIsCutByCharacters) {
    struct Case {
        std::string description;
        std::string expected;
    };
    const std::string cyrillic100 = Characters("ж", 100);
    // 100 characters are kept as they are; 101 are cut to 95 and three points, 98 in all. The
    // Cyrillic cases would fail if bytes were counted.
    for (const Case& each : {Case{cyrillic100, cyrillic100}, Case{Characters("ж", 101), Characters("ж", 95) + "..."},
                             Case{Characters("a", 101), Characters("a", 95) + "..."}}) {
        const auto info = ApplicationInfoLoader::ParseAndroidPage(Testing::AppPage("1.0", each.description));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->description, each.expected);
    }
}

TEST_F(StoreInfo, APageWithoutItsMarkersIsRefusedAndKeptInTheWorkingFolder) {
    const std::filesystem::path before = std::filesystem::current_path(), working = Files::dataFolder() / "working";
    Files::CreateFolder(working);
    // A refused page is written to the current folder, so the test moves into one of its own and
    // goes back before it checks the file.
    std::filesystem::current_path(working);
    EXPECT_FALSE(ApplicationInfoLoader::ParseAndroidPage("<html><body>nothing here</body></html>"));
    std::filesystem::current_path(before);
    EXPECT_THAT(log.warnings, ElementsAre("Parse wrong Applciation page"));
    EXPECT_EQ(Files::Read(working / "LastPageAdContent.data"), "<html><body>nothing here</body></html>");
}

TEST_F(StoreInfo, ALargePageIsReadInItsWindow) {
    const std::string page = Testing::AppPage("2.0");
    // The size must be at least that of the text put together here, or the unsigned subtraction
    // wraps round.
    const auto padded = [&](std::size_t size) {
        // The app's part lies past the window's start, which a cut Cyrillic character marks.
        std::string text = std::string(219'999, ' ') + "ж" + page;
        return text + std::string(size - text.size(), ' ');
    };
    // 350,000 bytes and one more stand on the two sides of the limit above which only a part is
    // read. The ж takes bytes 219,999 and 220,000, so a window from 220,000 begins with its second
    // half.
    ASSERT_TRUE(ApplicationInfoLoader::ParseAndroidPage(padded(350'000)));
    const auto windowed = ApplicationInfoLoader::ParseAndroidPage(padded(350'001));
    ASSERT_TRUE(windowed);
    EXPECT_EQ(windowed->version, "2.0");
}

TEST_F(StoreInfo, TheDeveloperPageNamesItsFirstApp) {
    const auto page = [](const std::string& middle) {
        // The links lie 190,000 bytes in because only part of the page is searched; in a short
        // page, as in the last check, a link is not found.
        return std::string(190'000, ' ') + middle + std::string(20'000, ' ');
    };
    EXPECT_EQ(AccountInfo::ParseAndroidPage(page(" <a href=\"/store/apps/details?id=com.maker.first\">"
                                                 "<a href=\"/store/apps/details?id=com.maker.second\">")),
              "com.maker.first");
    EXPECT_EQ(AccountInfo::ParseAndroidPage(page(" no apps")), std::nullopt);
    EXPECT_EQ(AccountInfo::ParseAndroidPage(" <a href=\"/store/apps/details?id=short\">"), std::nullopt)
        << "too short for its window";
}

TEST_F(StoreInfo, ALoaderAnswersOnceWhateverTheServerDoes) {
    struct Case {
        std::string name;
        Testing::HttpsServer::Reply reply;
        bool loads;
    };
    const std::string page = Testing::AppPage("3.1");
    // The first 200 bytes hold the icon, the name and the developer's link but not the version,
    // and still give a record, so a page may lack its later fields.
    const std::vector<Case> cases{
        {"good", {.body = page}, true},
        {"cut", {.body = page.substr(0, 200)}, true},
        {"cut in a character", {.body = "<p><img src=\"x\">ж" + std::string("\xd0")}, true},
        {"no markers", {.body = "<html></html>"}, false},
        {"missing", {.status = 404}, false},
        {"failing", {.status = 500, .body = "oops"}, false},
        {"stalled", {.silent = true}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = "/" + std::to_string(&each - cases.data());
        server.Serve(path, each.reply);
        int answers = 0;
        std::shared_ptr<ApplicationInfo> answer;
        // The test keeps no pointer to the loader, which must stay alive by itself until it has
        // answered.
        std::make_shared<ApplicationInfoLoader>(Platform::Android, [&](std::shared_ptr<ApplicationInfo> info) {
            ++answers;
            answer = std::move(info);
        })->LoadAppInfo(server.Url(path));
        RunUntil([&] { return answers > 0; }, 30);
        // A second answer would come after the first, so a few more frames run before the count is
        // checked.
        RunFrames(5);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer != nullptr, each.loads);
    }
    log.TakeErrors();
}

TEST_F(StoreInfo, TheRecordComesFromTheCacheElseTheGame) {
    Files::Write(ApplicationInfo::cacheFile(), "{\"trackName\": \"Cached\", \"trackId\": 42}");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackName, "Cached");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "42");
    EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(Platform::Android)->bundleId, "com.bramlo.pimlo");
    EXPECT_FALSE(ApplicationInfo::GetCurrentFromResources(Platform::LinuxPlayer));
}

TEST_F(StoreInfo, ADamagedCacheFallsBackToTheGamesRecord) {
    // The text breaks off in the middle of the JSON, so reading fails with one logged error and
    // the name from the game's own record comes back.
    Files::Write(ApplicationInfo::cacheFile(), "{\"trackName\": ");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackName, "Pimlo");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Read AppStore Info from Cache")));
}

TEST_F(StoreInfo, TheRecordIsRefreshedAtMostEveryTwoDays) {
    server.Serve("/store/apps/details", {.body = Testing::AppPage("4.0")});
    int answers = 0;
    ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo>) { ++answers; });
    RunUntil([&] { return answers == 1; });
    EXPECT_EQ(ApplicationInfo::GetCurrent()->version, "4.0");
    // The served page names no bundle, so the id cannot come from parsing it and has to be added
    // to the record.
    EXPECT_EQ(ApplicationInfo::GetCurrent()->bundleId, "com.bramlo.pimlo");
    EXPECT_THAT(Files::Read(ApplicationInfo::cacheFile()), HasSubstr("\"version\":\"4.0\""));

    // No frame runs between this call and the count, so the callback must be called before it
    // returns, and the server sees no second request.
    ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo>) { ++answers; });
    EXPECT_EQ(answers, 2) << "answered at once from memory";
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].headers.at("User-Agent").substr(0, 11), "Mozilla/5.0");
}

TEST_F(StoreInfo, LinksCarryTheirReferrer) {
    // The signs = and & inside the referrer are written %3D and %26, so that they stay part of
    // that one parameter.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=com.bramlo.pimlo&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzelk_referral");
    EXPECT_EQ(ConstSettings::GetUTMLink("com.x", "", "m", "", ""), "market://details?id=com.x");
    EXPECT_EQ(ConstSettings::GetMarketURL("x"), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GetMarketURL( app_alias ) is empty")));
    Device::SetPlatform(Platform::WindowsPlayer);
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
}

TEST_F(StoreInfo, AStoreLinkHasAFormThatAWebBrowserOpens) {
    EXPECT_EQ(
        ConstSettings::GetWebStoreURL(ConstSettings::GetApplicationMarketURL()),
        server.Url() +
            "/store/apps/details?id=com.bramlo.pimlo&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzelk_referral");
    EXPECT_EQ(ConstSettings::GetWebStoreURL("https://store.example/us/app/id5"), "https://store.example/us/app/id5");
    EXPECT_EQ(ConstSettings::GetWebStoreURL(""), "");

    // The web form is built on the store's root address; without it a market link has none and a
    // warning is logged.
    StoreSettings::Edit().android_store_root.clear();
    EXPECT_EQ(ConstSettings::GetWebStoreURL("market://details?id=x"), "");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("no web page of the store for market://details?id=x")));
}

TEST_F(StoreInfo, AnIdFromAPageCannotChangeAnAddress) {
    EXPECT_EQ(ConstSettings::GetMarketURL("com.maker.app"), "market://details?id=com.maker.app");
    EXPECT_EQ(ConstSettings::GetMarketURL("x&referrer=evil#"), "market://details?id=x%26referrer%3Devil%23");
    EXPECT_EQ(ApplicationInfoLoader::GetAndroidAppInfoURL("a b/../c", Language::Russian),
              server.Url() + "/store/apps/details?id=a%20b%2F..%2Fc&hl=ru");
    EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("123", Language::Japanese), "/jp/lookup?id=123");
    // The = signs and the + stay as they are, while an & is encoded and cannot start a second
    // parameter.
    EXPECT_EQ(ConstSettings::EncodeAccountPath("store/apps/dev?id=Bramlo+Kids"), "store/apps/dev?id=Bramlo+Kids");
    EXPECT_EQ(ConstSettings::EncodeAccountPath("store/apps/dev?id=1&x=2"), "store/apps/dev?id=1%26x=2");
}

TEST_F(StoreInfo, IconFilesStayInTheirFolder) {
    const auto folder = Files::dataFolder() / "ZelkPromo";
    // The part from the slash on is dropped, while the ids with a backslash or a zero byte give no
    // path. The length 3 is needed because a plain literal would end at the zero.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("com.maker.app/extra"), (folder / "com.maker.app.png").string());
    EXPECT_EQ(ConstSettings::GetStorageIconPath(""), std::nullopt);
    EXPECT_EQ(ConstSettings::GetStorageIconPath("..\\..\\prefs"), std::nullopt);
    EXPECT_EQ(ConstSettings::GetStorageIconPath(std::string("a\0b", 3)), std::nullopt);
    EXPECT_TRUE(Files::Exists(folder));
}

TEST_F(StoreInfo, VersionNumbersJoinTheirDigits) {
    // The digits are joined, so the numbers do not follow the order of versions: 1.0.12 gives 1012
    // and 2.10 only 210. Too large for 32 bits, 12345678901 gives 1, as does text without a
    // number.
    for (const auto& [text, number] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"1.0.12", 1012}, {"2.10", 210}, {"", 1}, {"beta", 1}, {"12345.678.901", 1}})
        EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
}

TEST_F(StoreInfo, LanguageCodesDifferByStore) {
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Czech, Platform::Android), "cs");
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Czech, Platform::IOS), "cz");
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Russian, Platform::IOS), "ru");
    // Hindi has no code of its own here and gets each store's fallback, en or us.
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Hindi, Platform::Android), "en");
    EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Hindi, Platform::IOS), "us");
}

TEST_F(StoreInfo, TextCutsCountCharacters) {
    // The word has 6 characters in 12 bytes. In the last check a lone first byte becomes the
    // replacement character U+FFFD, the three bytes ef bf bd.
    EXPECT_EQ(Utils::CharacterCount("жёлудь"), 6u);
    EXPECT_EQ(Utils::FirstCharacters("жёлудь", 2), "жё");
    EXPECT_EQ(Utils::DecodeUtf8("ok\xd0"), "ok\xef\xbf\xbd");
}

}

namespace {

TEST_F(StoreInfo, APromotedAppsIconIsKeptAndADamagedOneIsDropped) {
    const Engine::Texture icon(Engine::Bitmap({8, 4}, Color::white));
    // The id with the slash and the one without give the same file, so the icon stored here is
    // found below.
    Texture2DUtils::CacheLikeIconFor("com.maker.app/extra", icon);
    Engine::Asset<Engine::Sprite> sprite;
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.maker.app", sprite));
    EXPECT_THAT(sprite->nativeSize(), Testing::IsNear(Engine::Vec2(8, 4)));

    const std::string path = *ConstSettings::GetStorageIconPath("com.maker.app");
    // A file that cannot be read as a picture is deleted by the failed load, so the next look
    // finds no file.
    Files::Write(path, "not a picture");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.maker.app", sprite));
    EXPECT_FALSE(Files::Exists(path));
    log.TakeErrors();
}

}
