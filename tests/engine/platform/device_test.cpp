/*
 * Checks the state kept for the device as a whole: screen, language, opened addresses, quality
 * level and clock, and how versions are parsed. The tests drive it through static setters and
 * environment variables, and the host's own language and opener play a part only after
 * Device::UseHost. A variable set with setenv outlasts the test that sets it.
 */
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/locale_language.h"
#include "engine/platform/screen.h"
#include "engine/platform/version.h"
#include "engine/platform/wall_clock.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

TEST(Screen, SafeAreaAndOrientationFollowAResize) {
    Screen::SetSafeInsets({.left = 80, .bottom = 20});
    Screen::SetSize(1600, 720);
    EXPECT_EQ(Screen::safeArea(), (Rect{{80, 20}, {1600, 720}}));
    EXPECT_TRUE(Screen::isLandscape());

    Screen::SetSize(720, 1600);
    EXPECT_EQ(Screen::safeArea(), (Rect{{80, 20}, {720, 1600}}));
    EXPECT_FALSE(Screen::isLandscape());

    // Insets larger than the screen give an area of size 0, not a negative one, and the aspect
    // avoids 0 / 0 by being 1.
    Screen::SetSize(0, 0);
    EXPECT_EQ(Screen::safeArea().size(), Vec2(0));
    EXPECT_EQ(Screen::aspect(), 1);
}

TEST(Device, LocalesHaveLanguageNames) {
    // An encoding or a modifier after the language code does not spoil the match, and an unlisted
    // code gives Unknown rather than an error.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"be_BY@latin", "Belarusian"},        {"uk", "Ukrainian"},  {"C.UTF-8", "English"},
        {"fil_PH", "Filipino"},     {"zh_TW.Big5", "ChineseTraditional"}, {"xx_YY", "Unknown"}, {"", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

TEST(Device, TakesTheHostsLanguageOnlyWhenAskedAndNotOverAChosenOne) {
    setenv("LC_ALL", "", 1);
    // LC_MESSAGES goes before LANG, so Russian is expected and not German.
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), "English");
    Device::UseHost();
    EXPECT_EQ(Device::systemLanguage(), "Russian");
    Device::SetSystemLanguage("Catalan");
    EXPECT_EQ(Device::systemLanguage(), "Catalan");
}

TEST(Device, AnAddressReachesTheOpenerAsOneArgumentAndNothingElseDoes) {
    // The only opener on the path is one that writes down its arguments.
    const Files::Path folder = Files::cacheFolder();
    // printf repeats its format for each argument, so an address split at its space would be
    // written as two bracketed parts. $0 puts the log beside the script.
    Files::Write(folder / "xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", folder.c_str(), 1);
    Testing::LogCapture log;
    std::vector<std::string> opened;
    const Object listener;
    Device::OnUrlOpened.Add(&listener, [&](const std::string& url) { opened.push_back(url); });

    // Before UseHost an address reaches the listener but not the opener, so it is expected in
    // `opened` and not in the opener's log.
    Device::OpenUrl("https://make.believe/");
    Device::UseHost();
    for (const char* notAnAddress : {"", "--help", "-x:y", "/etc/passwd", ":"}) Device::OpenUrl(notAnAddress);
    const std::string awkward = "market://details?id=a b&c=$(d);'e'";
    Device::OpenUrl(awkward);
    while (wait(nullptr) > 0) continue;

    // The loop above has waited for every child process to end, so the log is complete when it is
    // read.
    EXPECT_EQ(Files::Read(folder / "xdg-open.log"), "[" + awkward + "]");
    EXPECT_THAT(opened, ElementsAre("https://make.believe/", awkward));
    EXPECT_EQ(log.warnings.size(), 5u);
}

TEST(Device, AStoredQualityLevelThatNoLongerExistsGivesTheNearest) {
    Device::SetQualityLevel(-1);
    EXPECT_EQ(Device::qualityLevel(), 0);
    Device::SetQualityNames({"Low", "Medium", "High"});
    // Three names leave levels 0 to 2, so 7 comes down to 2.
    Device::SetQualityLevel(7);
    EXPECT_EQ(Device::qualityLevel(), 2);
}

TEST(WallClock, KnowsSummerTimeAndCanBeSet) {
    using namespace std::chrono;
    // POSIX counts offsets westward, so CET-1 is an hour ahead of UTC. In a leap year 182 days
    // after 1 January is 1 July, when summer time adds the second hour.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    WallClock::SetNow(sys_days(2024y / January / 1));
    EXPECT_EQ(WallClock::UtcOffset(), 1h);
    WallClock::Advance(days(182));
    EXPECT_EQ(WallClock::now(), sys_days(2024y / July / 1));
    EXPECT_EQ(WallClock::UtcOffset(), 2h);
    WallClock::SetUtcOffset(-5h);
    EXPECT_EQ(WallClock::UtcOffset(), -5h);
}

TEST(Version, ComparesByNumberAndRefusesWhatIsNotAVersion) {
    EXPECT_LT(Version::Parse("1.9.5").value(), Version::Parse("1.10.0").value());
    EXPECT_LT(Version::Parse("1.2.3").value(), Version::Parse("1.2.3.1").value());
    EXPECT_EQ(Version::Parse("2.1").value(), Version::Parse("2.1.0").value());
    // Two to four parts are accepted, each of digits only; the last text has a part too large for
    // 32 bits.
    for (const char* text : {"", "12", "1.", ".1", "1..2", "1.2b", "1.-2", "1.2.3.4.5", "1.99999999999"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

}
