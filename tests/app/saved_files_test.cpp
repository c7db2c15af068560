// What the game keeps on the disk, against damage and against being ended at any moment.

#include "engine/core/data.h"
#include "engine/platform/files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

using Engine::Data;
using Engine::Files;
using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// Starts the headless game on a home, obeying a script; answers its process.
pid_t Launch(const fs::path& home, const std::string& script, const fs::path& log, int seed) {
    Files::Write(log.string() + ".script", script);
    const std::string program = (Files::programFolder() / "pimlo-drive").string();
    const std::string homeOption = home.string(), seedOption = std::to_string(seed);
    const pid_t game = fork();
    if (game == 0) {
        dup2(open((log.string() + ".script").c_str(), O_RDONLY), STDIN_FILENO);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--home", homeOption.c_str(), "--seed", seedOption.c_str(), nullptr);
        _exit(127);
    }
    return game;
}

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome RunGame(const fs::path& home, const std::string& script, int seed = 1) {
    const fs::path log = Files::cacheFolder() / "run.log";
    int status = 0;
    waitpid(Launch(home, script, log, seed), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Files::Read(log)};
}

/// The preferences as the disk holds them, or nothing when they are not a whole object.
std::map<std::string, std::string> Preferences(const fs::path& home) {
    std::map<std::string, std::string> values;
    try {
        const Data stored = Data::Parse(Files::Read(home / "data/preferences.json"));
        for (const auto& [key, value] : stored.members()) values[key] = value.ToJson();
    } catch (const std::exception&) {
    }
    return values;
}

/// A home in which a child has played: progress, settings and analytics events are on the disk.
fs::path PlayedHome() {
    const fs::path home = Files::cacheFolder() / "played";
    const Outcome first = RunGame(home, "goto MiniGame9\nplay\nwait 2\ngoto MiniGame1\nplay\nwait 2\nbackground\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(Preferences(home), Contains(testing::Key(testing::StartsWith("Butter"))));
    return home;
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), folder));
    std::ranges::sort(found);
    return found;
}

/// Each value of a JSON object, or of each line that is one, put in a list: right syntax, wrong types.
std::string WrongTypes(const std::string& text) {
    const auto wrap = [](const std::string& json) {
        Data data = Data::Parse(json);
        for (auto& [key, value] : data.EditMembers()) value = Data(Data::List{value});
        return data.ToJson(2);
    };
    try {
        return wrap(text);
    } catch (const std::exception&) {
    }
    std::istringstream lines(text);
    std::string wrapped;
    for (std::string line; std::getline(lines, line);) wrapped += wrap(line) + "\n";
    return wrapped;
}

bool IsEvent(const std::string& line) {
    try {
        return Data::Parse(line).isMap();
    } catch (const std::exception&) {
        return false;
    }
}

struct Damage {
    const char* name;
    std::string (*apply)(const std::string&);
};

const Damage damages[] = {
    {"cut in half", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"cut to nothing", [](const std::string&) { return std::string(); }},
    {"random bytes",
     [](const std::string& text) {
         std::mt19937 dice(7);
         std::string bytes(std::max<std::size_t>(text.size(), 64), '\0');
         for (char& byte : bytes) byte = static_cast<char>(dice());
         return bytes;
     }},
    {"a list", [](const std::string&) { return std::string("[1, \"two\", {\"three\": null}]\n"); }},
    {"values of the wrong types", WrongTypes},
};

// Every file that a played game left, damaged in every way, and the game started again on it: it plays, logs no
// error, keeps the other files as they were, and keeps no wrong value from the damaged one.
TEST(SavedFiles, ADamagedFileNeverStopsTheNextStartNorCostsTheOthers) {
    const fs::path played = PlayedHome();
    const auto before = Preferences(played);
    const std::vector<fs::path> written = FilesUnder(played);
    ASSERT_THAT(written, Contains(fs::path("data/preferences.json")));
    ASSERT_THAT(written, Contains(fs::path("data/analytics.jsonl")));

    for (const fs::path& file : written) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(fmt::format("{} {}", file.string(), damage.name));
            const fs::path home = Files::cacheFolder() / "damaged";
            fs::remove_all(home);
            fs::copy(played, home, fs::copy_options::recursive);
            Files::Write(home / file, damage.apply(Files::Read(played / file)));

            const Outcome next = RunGame(home, "wait 1\ngoto MiniGame11\nplay\nbackground\n");
            EXPECT_EQ(next.exitCode, 0) << next.output;
            EXPECT_THAT(next.output, HasSubstr("won MiniGame11"));

            std::istringstream events(Files::Read(home / "data/analytics.jsonl"));
            for (std::string line; std::getline(events, line);) EXPECT_TRUE(IsEvent(line)) << line;

            const auto after = Preferences(home);
            for (const auto& [key, value] : before) {
                if (!after.contains(key)) {
                    EXPECT_EQ(file, "data/preferences.json") << key << " was lost";
                } else if (!key.starts_with("RateMe") && key != "ChosenGameIndex") {
                    EXPECT_EQ(after.at(key), value) << key;
                }
            }
        }
    }
}

/// Waits until a draft of a file appears in the folder, that is until a save has begun; false after the time.
bool AwaitDraft(const fs::path& folder, int milliseconds) {
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    bool seen = false;
    alignas(inotify_event) char buffer[4096];
    for (pollfd ready{watch, POLLIN, 0}; !seen && poll(&ready, 1, milliseconds) > 0;) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            seen |= event->len > 0 && std::string_view(event->name).ends_with(".tmp");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return seen;
}

// The game is ended without warning while a child roams, and saves often on the way: at random moments, and right
// as a save has begun. Every next start still plays, and what was saved before is still there.
TEST(SavedFiles, KillingTheGameAtAnyMomentLosesNothingThatWasSaved) {
    const fs::path home = PlayedHome();
    const auto before = Preferences(home);
    std::mt19937 dice(11);
    int draftsSeen = 0, midSave = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t game = Launch(home, "monkey 3600 roam\n", Files::cacheFolder() / "killed.log", round + 2);
        if (round % 2 == 0)
            usleep(std::uniform_int_distribution<useconds_t>(50'000, 1'500'000)(dice));
        else
            midSave += AwaitDraft(home / "data", 5000);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const auto after = Preferences(home);
        for (const auto& [key, value] : before)
            EXPECT_TRUE(after.contains(key)) << key << " was lost in round " << round;
        for (const fs::path& file : FilesUnder(home)) draftsSeen += file.extension() == ".tmp";
    }
    fmt::print("{} kills came as a save had begun, and {} drafts were left\n", midSave, draftsSeen);
    EXPECT_GT(midSave, 0);

    const Outcome next = RunGame(home, "goto MiniGame11\nplay\nbackground\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, HasSubstr("won MiniGame11"));
    for (const fs::path& file : FilesUnder(home)) EXPECT_NE(file.extension(), ".tmp") << file;
}

}
