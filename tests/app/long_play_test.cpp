// The whole game in one sitting, as a child plays it: from a cold start, by touches alone, into every game and its
// bonus game, and back to the list each time. The list must look the same on every return, and remember the
// progress once the game is started again.

#include "drive/player.h"
#include "engine/platform/files.h"

#include <chrono>
#include <gmock/gmock.h>
#include <regex>
#include <sys/wait.h>

using Engine::Files;
using testing::HasSubstr;

namespace {

struct Sitting {
    std::string name;
    std::string options;
    /// Each sitting has a screen of its own, so that the list is scrolled over different distances.
    std::string size;
};

void PrintTo(const Sitting& sitting, std::ostream* out) {
    *out << sitting.name;
}

struct Outcome {
    int exitCode;
    std::string output;
    double seconds;
};

/// Runs the headless game on the folder, with a script on its input.
Outcome Drive(const Sitting& sitting, const std::filesystem::path& home, const std::string& script) {
    const auto folder = Files::cacheFolder();
    Files::Write(folder / "script", script);
    const std::string line =
        fmt::format("cd '{}' && '{}' --home '{}' --size {} --seed 7 {} <script >output 2>&1", folder.string(),
                    (Files::programFolder() / "pimlo-drive").string(), home.string(), sitting.size, sitting.options);
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(line.c_str());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return {WEXITSTATUS(status), Files::Read(folder / "output"), spent.count()};
}

int Count(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(text) != line.npos;
    return count;
}

std::vector<std::string> LinesMatching(const std::string& output, const std::regex& pattern) {
    std::istringstream lines(output);
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, pattern)) found.push_back(line);
    return found;
}

using Census = std::map<std::string, double>;

/// The runner's `census` lines, one a visit of the list: "census nodes=265 tweens=0 ...".
std::vector<Census> Censuses(const std::string& output) {
    std::vector<Census> censuses;
    for (const std::string& line : LinesMatching(output, std::regex("^census "))) {
        Census& census = censuses.emplace_back();
        std::istringstream words(line.substr(line.find(' ') + 1));
        for (std::string word; words >> word;)
            census[word.substr(0, word.find('='))] = std::stod(word.substr(word.find('=') + 1));
    }
    return censuses;
}

class LongPlay : public testing::TestWithParam<Sitting> {};

TEST_P(LongPlay, GoesThroughEveryGameByTouchesAndTheListStaysTheSameAndRemembers) {
    const Sitting& sitting = GetParam();
    const auto home = Files::cacheFolder() / "home";

    // The list is measured once it has settled: on its first visit, and after each game.
    const std::string settle = "await Levels; wait 4; census\n";
    std::string script = "wait 3; touch Play; " + settle;
    for (const auto& [scene, makePlayer] : Drive::Players())
        script += fmt::format("enter {}; play; bonus; touch Games; {}", scene, settle);
    for (char& letter : script) letter = letter == ';' ? '\n' : letter;

    const Outcome play = Drive(sitting, home, script);
    fmt::print("The long play in {} took {:.1f} s\n", sitting.name, play.seconds);
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_THAT(LinesMatching(play.output, std::regex(R"(^[0-9.]+ (error|stuck))")), testing::IsEmpty());
    for (const auto& [scene, makePlayer] : Drive::Players()) {
        EXPECT_EQ(Count(play.output, fmt::format("won {} stars=", scene)), 1) << scene;
        EXPECT_EQ(Count(play.output, fmt::format("bonus {} stars=", scene)), 1) << scene;
    }
    EXPECT_GE(Count(play.output, "closes the request for a rating"), 1);
    if (sitting.options.find("--test-ads") != std::string::npos) {
        EXPECT_GE(Count(play.output, "closes a test ad"), 1);
    }
    // A sitting cut short says little by its counts alone.
    if (HasFailure()) fmt::print("What the runner printed:\n{}\n", play.output);

    // The first game may load a thing for good, such as the test ad's template and picture; growth after that is a
    // leak. Only the pools of sound channels grow on, to the most sounds heard at once, and they add objects; and the
    // glyph atlas, whose page grows with the letters shown, up to 4 MB.
    struct Allowance {
        const char* measure;
        double firstGame, later;
    };
    const Allowance allowances[] = {{"nodes", 4, 0},      {"tweens", 2, 0},
                                    {"textures", 2, 0},   {"resident_textures", 2, 0},
                                    {"texture_mb", 8, 5}, {"objects", 128, 16}};
    const std::vector<Census> censuses = Censuses(play.output);
    ASSERT_EQ(censuses.size(), Drive::Players().size() + 1);
    for (std::size_t lap = 1; lap < censuses.size(); ++lap) {
        for (const auto& [measure, firstGame, later] : allowances) {
            const double value = censuses[lap].at(measure);
            EXPECT_LE(value, censuses[0].at(measure) + firstGame) << measure << " after game " << lap;
            EXPECT_LE(value, censuses[1].at(measure) + later) << measure << " after game " << lap;
        }
    }

    // Started again on the same folder, the list shows what was finished: a sticker puzzle, a contour and a sandwich.
    const Outcome again = Drive(sitting, home, "wait 3\ntouch Play\nawait Levels\nwait 4\ntree\n");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    std::map<std::string, int> finished;
    std::istringstream lines(again.output);
    const std::regex counter(R"(^ *(Puzzles|Contours|Sandwiches) \[)"), count(R"(^ *Count \[.*"([0-9]+)/10"$)");
    std::string family;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, counter)) family = match[1];
        if (std::regex_search(line, match, count) && !family.empty())
            finished[std::exchange(family, "")] = std::stoi(match[1]);
    }
    EXPECT_THAT(finished, testing::ElementsAre(testing::Pair("Contours", testing::Ge(1)),
                                               testing::Pair("Puzzles", testing::Ge(1)),
                                               testing::Pair("Sandwiches", testing::Ge(1))))
        << again.output;
}

INSTANTIATE_TEST_SUITE_P(, LongPlay,
                         testing::Values(Sitting{"English", "--language English", "1280x720"},
                                         Sitting{"Russian", "--language Russian --test-ads", "1024x768"}),
                         [](const auto& test) { return test.param.name; });

}
