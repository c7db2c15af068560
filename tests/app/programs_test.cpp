// The two programs as a user runs them.

#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using Engine::Files;
using testing::HasSubstr;

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs a shell command in a fresh folder, with the programs on the path.
Outcome Shell(const std::string& command) {
    const auto folder = Files::cacheFolder();
    Files::Write(folder / "script", command);
    const std::string line = fmt::format("cd '{}' && PATH='{}':$PATH bash script >output 2>&1", folder.string(),
                                         Files::programFolder().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), Files::Read(folder / "output")};
}

TEST(Runner, TheSameSeedAndCommandsGiveTheSameRun) {
    const auto run = [](int seed) {
        return Shell(fmt::format("printf 'monkey 20 stay\\nplay clumsy\\nwait 8\\ntree\\n' | "
                                 "pimlo-drive --scene MiniGame11 --seed {}",
                                 seed));
    };
    const Outcome first = run(5);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.output, HasSubstr("won MiniGame11 stars=1"));
    EXPECT_EQ(first.output, run(5).output);
    EXPECT_NE(first.output, run(6).output);
}

TEST(Programs, NameWhatIsWrongAndFail) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"echo dance | pimlo-drive", "unknown command \"dance\""},
        {"echo tap 1 | pimlo-drive", "should be \"tap X Y\""},
        {"echo play | pimlo-drive", "\"MainMenu\" has no player"},
        {"pimlo-drive --scene Attic </dev/null", "no scene \"Attic\""},
        {"pimlo --size 12", "--size"},
        {"pimlo --loud", "--loud"},
    };
    for (const auto& [command, message] : mistakes) {
        const Outcome outcome = Shell(command);
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message));
    }
}

// The game ends by itself only if the key opens the quit question and the click lands on its "yes".
TEST(Window, AnswersARealKeyAndARealClick) {
    const Outcome outcome = Shell(R"(
        read x y < <(printf 'key escape\nwait 1\ntree\n' | pimlo-drive | grep -m1 'Accept .*touchable' |
                     tr -c '0-9\n' ' ' | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }')
        export x y ALSOFT_DRIVERS=null
        xvfb-run -a -s '-screen 0 1280x720x24' bash -c '
            timeout 60 pimlo --home home & game=$!
            while kill -0 $game 2>/dev/null; do
                xdotool mousemove $x $y key Escape sleep 2 click 1 sleep 1
            done
            wait $game')");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error: ")));
}

}
