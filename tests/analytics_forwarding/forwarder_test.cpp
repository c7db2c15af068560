/*
 * Checks how the fields of an event become typed parameters, which events go out as screen views,
 * and what the sink keeps in its file. The fixture listens to the sink and gathers in `sent` what
 * reaches it. The settings come from a file that is read on Refresh, so a test writes the file
 * first and refreshes after. The last tests damage the files of the sink and of the settings and
 * check that the good content survives.
 */
#include "analytics_forwarding/analytics_forwarder.h"

#include "engine/platform/files.h"
#include "engine/services/remote_settings.h"
#include "framework/analytics/analytics_manager.h"
#include "support/framework_test.h"

using namespace testing;
using namespace Zelk;
using Engine::AnalyticsSink;
using Engine::Files;
using Engine::RemoteSettings;
using Zelk::AnalyticsLog::AnalyticsForwarder;
using Parameters = std::vector<AnalyticsSink::Parameter>;

namespace {

class Forwarding : public Testing::FrameworkTest {
protected:
    Forwarding() {
        AnalyticsSink::OnLogged.Add(this, [this](const std::string& name, const Parameters& parameters) {
            sent.emplace_back(name, parameters);
        });
    }

    // Replaces the whole settings file by this one setting. The doubled braces are fmt's way to
    // write single ones.
    static void SetSampling(int n) {
        Files::Write(RemoteSettings::file(), fmt::format("{{\"{}\": {}}}", AnalyticsForwarder::samplingSetting, n));
        RemoteSettings::Refresh();
    }

    std::vector<std::pair<std::string, Parameters>> sent;
};

// Counts whole parts, not bytes: 130 times "я" is 130 characters but 260 bytes in UTF-8.
std::string Repeat(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

TEST_F(Forwarding, FieldsBecomeTypedParameters) {
    AnalyticsForwarder::Log(Repeat("e", 45), {{"name", std::string("  " + Repeat("я", 130))},
                                              {"big", std::int64_t(5'000'000'000)},
                                              {"small", 7},
                                              {"half", 0.5f},
                                              {"exact", 0.25},
                                              {"yes", true},
                                              {"none", std::monostate()}});
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].first, Repeat("e", 40));
    // The text is trimmed before it is cut to 100 characters; the other way round the two spaces
    // would leave only 98 letters. Integers widen to 64 bits, floats to double, a bool becomes
    // text and an empty field 0.
    EXPECT_THAT(sent[0].second,
                ElementsAre(AnalyticsSink::Parameter{"name", Repeat("я", 100)},
                            AnalyticsSink::Parameter{"big", std::int64_t(5'000'000'000)},
                            AnalyticsSink::Parameter{"small", std::int64_t(7)}, AnalyticsSink::Parameter{"half", 0.5},
                            AnalyticsSink::Parameter{"exact", 0.25},
                            AnalyticsSink::Parameter{"yes", std::string("True")},
                            AnalyticsSink::Parameter{"none", std::int64_t(0)}));
}

TEST_F(Forwarding, TextLosesTheWhiteSpaceOfEveryScriptAtBothEnds) {
    // A text of nothing but white space becomes empty. The last one ends in the first two bytes of
    // a three-byte UTF-8 character, which must be neither taken for a space nor read past the end.
    const std::pair<std::string, std::string> texts[] = {
        {"\u00A0\u3000 \tслово\u2003\u00A0", "слово"},
        {"\u2028a b\u202F", "a b"},
        {"\u205F\u1680\u0085", ""},
        {"x\xE2\x80", "x\xE2\x80"},
    };
    for (const auto& [text, trimmed] : texts) {
        // Each round must find just its own event.
        sent.clear();
        AnalyticsForwarder::Log("event", {{"text", text}});
        ASSERT_THAT(sent, SizeIs(1));
        EXPECT_THAT(sent[0].second, ElementsAre(AnalyticsSink::Parameter{"text", trimmed})) << text;
    }
}

TEST_F(Forwarding, ACyrillicNameIsCutByCharacters) {
    AnalyticsForwarder::Log(Repeat("ж", 45), {});
    ASSERT_THAT(sent, SizeIs(1));
    // The 40 letters kept take 80 bytes. A cut at 40 bytes would leave 20 of them.
    EXPECT_EQ(sent[0].first, Repeat("ж", 40));
    EXPECT_THAT(sent[0].second, IsEmpty());
}

TEST_F(Forwarding, ScreenEventsGoAsScreenViewsInSampledRuns) {
    // One run in one is sampled, which takes chance out of the test.
    SetSampling(1);
    AnalyticsForwarder::Subscribe();
    AnalyticsForwarder::Log("LogScreen", {{"message", std::string("Levels")}, {"x", 3}});
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].first, AnalyticsSink::screenViewEvent);
    // The message becomes the screen's name, after the screen class, and the remaining fields
    // follow as usual.
    EXPECT_THAT(sent[0].second,
                ElementsAre(AnalyticsSink::Parameter{AnalyticsSink::screenClassParameter, std::string("game.scene")},
                            AnalyticsSink::Parameter{AnalyticsSink::screenNameParameter, std::string("Levels")},
                            AnalyticsSink::Parameter{"x", std::int64_t(3)}));

    // At one in a billion the new draw as good as surely says no, so the next screen event is
    // dropped and the count stays at 1.
    SetSampling(1'000'000'000);
    AnalyticsForwarder::Log("LogScreen", {{"message", std::string("Levels")}});
    EXPECT_THAT(sent, SizeIs(1)) << "an update of the settings draws again";
    AnalyticsForwarder::Log("LogScreen", {});
    EXPECT_THAT(sent, SizeIs(2)) << "without fields it is an ordinary event";
}

TEST_F(Forwarding, AboutOneRunInTenIsSampled) {
    // Zero and negative settings must not break the draw. Like 1, they sample every run.
    for (const int setting : {1, 0, -4}) {
        SetSampling(setting);
        EXPECT_TRUE(AnalyticsForwarder::collectsScreenViews()) << setting;
    }
    // One in the most that a setting holds: a draw that does not overflow, and all but never sampled.
    SetSampling(std::numeric_limits<int>::max());
    AnalyticsForwarder::RefreshCollectScreenViewEvent();
    EXPECT_FALSE(AnalyticsForwarder::collectsScreenViews());
    // With the file gone, Refresh brings back the default.
    Files::Delete(RemoteSettings::file());
    RemoteSettings::Refresh();
    int sampled = 0;
    for (int run = 0; run < 2000; ++run) {
        AnalyticsForwarder::RefreshCollectScreenViewEvent();
        sampled += AnalyticsForwarder::collectsScreenViews();
    }
    // 2000 draws at one in 10 give 200 on average with a standard deviation of about 13. The
    // bounds lie more than four deviations away, so chance hardly ever fails the test.
    EXPECT_THAT(sampled, AllOf(Gt(140), Lt(260))) << "the default is one in 10";
}

TEST_F(Forwarding, AFaultyEventIsLoggedAndTheNextGoesOn) {
    SetSampling(1);
    AnalyticsForwarder::Subscribe();
    // A screen event with fields but no message cannot be named: it is logged as an error and not
    // sent, so only the next event is counted.
    AnalyticsForwarder::Log("LogScreen", {{"x", 3}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("message")));
    AnalyticsForwarder::Log("Next", {{"x", 3}});
    EXPECT_THAT(sent, SizeIs(1));
}

TEST_F(Forwarding, TheFrontsEventsArriveOnceAndStayOnTheDevice) {
    AnalyticsForwarder::Subscribe();
    // Subscribing again must not deliver each event twice.
    AnalyticsForwarder::Subscribe();
    AnalyticsManager::LogEvent("LevelComplete", "level:3;time:12.5");
    RunFrames(2);
    // Counts by name, so other events that arrive in these frames do not matter.
    const auto ours = std::ranges::count_if(sent, [](const auto& each) { return each.first == "LevelComplete"; });
    EXPECT_EQ(ours, 1);
    EXPECT_THAT(Files::Read(AnalyticsSink::file()),
                HasSubstr(R"("event":"LevelComplete","parameters":{"level":3,"time":12.5})"));
}

TEST_F(Forwarding, TheFileKeepsToItsSize) {
    for (int i = 0; i < 2000; ++i) AnalyticsSink::LogEvent("Tick", {{"i", std::int64_t(i)}});
    const std::string kept = Files::Read(AnalyticsSink::file());
    // Room is made at the front and by whole lines: the file still begins with the start of an
    // entry, and the newest event is in it.
    EXPECT_LE(kept.size(), AnalyticsSink::fileLimit);
    EXPECT_THAT(kept, StartsWith("{\"time\":"));
    EXPECT_THAT(kept, HasSubstr("\"i\":1999}"));
}

// The parameter is the damaged piece that stands between two good lines.
class DamagedAnalytics : public Forwarding, public WithParamInterface<std::string> {};

// The file is looked through when a run first reads it; the line that was being cut off goes too.
TEST_P(DamagedAnalytics, LosesOnlyItsDamagedLines) {
    // The last line breaks off without a line end, as when a run stops while writing. With the
    // parameter that makes two lines to drop.
    Files::Write(AnalyticsSink::file(), R"({"time":1,"event":"First"})"
                                        "\n" +
                                            GetParam() +
                                            R"({"time":2,"event":"Second"})"
                                            "\n{\"time\":3,\"ev");
    // The first event makes the sink look through the file. The second shows that this happens
    // once, as there is a single warning.
    AnalyticsSink::LogEvent("Next");
    AnalyticsSink::LogEvent("Last");

    std::vector<std::string> events;
    std::istringstream lines(Files::Read(AnalyticsSink::file()));
    // Parses each line left, so a remnant of a damaged one would show here.
    for (std::string line; std::getline(lines, line);) events.push_back(Engine::Data::Parse(line)["event"].AsText());
    EXPECT_THAT(events, ElementsAre("First", "Second", "Next", "Last"));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("2 of its lines were dropped")));
}

// The second value is given its length because it holds a zero byte, at which a plain literal
// would end. "[1]" is valid JSON but not an event, so it has to go too.
INSTANTIATE_TEST_SUITE_P(, DamagedAnalytics,
                         Values("garbage\n", std::string("\xff\xfe\0\n", 4), "[1]\n", "{\"time\":\n"));

TEST_F(Forwarding, RemoteSettingsAreWholeNumbersFromAFile) {
    // With no file yet the caller's default is returned.
    EXPECT_EQ(RemoteSettings::GetInt("k", 10), 10);
    Files::Write(RemoteSettings::file(), R"({"k": 3, "t": "text"})");
    int updates = 0;
    const Engine::Object listener;
    RemoteSettings::OnUpdated.Add(&listener, [&] { ++updates; });
    RemoteSettings::Refresh();
    EXPECT_EQ(RemoteSettings::GetInt("k", 10), 3);
    // A setting that is not a whole number counts as absent.
    EXPECT_FALSE(RemoteSettings::HasKey("t"));
    Files::Write(RemoteSettings::file(), "{\"k\": ");
    RemoteSettings::Refresh();
    EXPECT_EQ(RemoteSettings::GetInt("k", 10), 3) << "a damaged file changes nothing";
    // The failed refresh must not announce an update either, so only the good one is counted.
    EXPECT_EQ(updates, 1);
}

}
