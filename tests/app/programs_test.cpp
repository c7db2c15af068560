// The two programs as a user runs them.

#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"

#include "support/shell.h"

#include <gmock/gmock.h>

using Engine::Bitmap;
using Engine::Files;
using testing::HasSubstr;
using Testing::Outcome;
using Testing::Shell;

namespace {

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
        on_screen '-screen 0 1280x720x24' bash -c '
            timeout 60 pimlo --home home & game=$!
            while kill -0 $game 2>/dev/null; do
                xdotool mousemove $x $y key Escape sleep 2 click 1 sleep 1
            done
            wait $game')");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error: ")));
}

}

namespace {

/// The screen of an Xvfb as its frame buffer file holds it, 32 bits a pixel, top row first.
Bitmap ReadScreen(const std::string& xwd) {
    const auto number = [&](std::size_t at) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(xwd.at(i)));
        };
        return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    const std::size_t header = number(0), width = number(16), height = number(20), stride = number(48);
    const std::size_t first = header + 12 * number(76);
    Bitmap screen(Engine::Size(width, height));
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const char* at = xwd.data() + first + y * stride + 4 * x;
            screen.row(static_cast<int>(height - 1 - y))[x] = {static_cast<std::uint8_t>(at[2]),
                                                               static_cast<std::uint8_t>(at[1]),
                                                               static_cast<std::uint8_t>(at[0]), 255};
        }
    return screen;
}

double DifferingShare(const Bitmap& a, const Bitmap& b) {
    if (a.size() != b.size()) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Engine::Pixel p = a.pixels()[i], q = b.pixels()[i];
        differing += std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels().size());
}

}

// Played without a window to the end panel, then shown: the window shows the game's own frame, and time in it runs
// as the clock does, where without a window a minute of play takes a moment.
TEST(Window, ShowsTheRunnersGameInRealTime) {
    const Outcome outcome = Shell(R"sh(
        mkfifo commands
        export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
        on_screen '-screen 0 1280x720x24 -fbdir .' bash -c '
            pimlo-drive --scene MiniGame11 <commands >log 2>&1 & driver=$!
            exec 3>commands
            printf "play\nbonus\nstats\n" >&3
            until grep -q ^stats log; do sleep 0.02; done
            played=$(date +%s%N)
            printf "show\nwait 2\nshot shot.png\nstats\n" >&3
            until [ "$(grep -c ^stats log)" = 2 ]; do sleep 0.02; done
            echo "shown_ms=$((($(date +%s%N) - played) / 1000000))"
            cp Xvfb_screen0 shown.xwd
            exec 3>&-
            wait $driver'
        grep -m1 "bonus MiniGame11" log)sh");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("bonus MiniGame11 stars=3"));

    const auto at = outcome.output.find("shown_ms=");
    ASSERT_NE(at, std::string::npos) << outcome.output;
    const int shownMs = std::stoi(outcome.output.substr(at + 9));
    EXPECT_GE(shownMs, 2000);
    EXPECT_LT(shownMs, 10000);

    const auto folder = Files::cacheFolder();
    const Bitmap shot = Bitmap::Decode(Files::Read(folder / "shot.png"));
    const Bitmap shown = ReadScreen(Files::Read(folder / "shown.xwd"));
    // The frame on the screen is a few ticks older than the one taken: they differ along what moves, some 5 % of the
    // pixels, where the panel's fade alone would change nearly all.
    EXPECT_LT(DifferingShare(shot, shown), 0.2);
}
