// The game as `cmake --install` and the Debian package put it on a system.

#include "engine/platform/files.h"
#include "support/shell.h"

#include <gmock/gmock.h>

using Engine::Files;
using testing::HasSubstr;
using testing::Not;
using Testing::Outcome;

namespace {

// The application's id, from the build. The launcher, the metainfo and the icons are named after
// it.
const std::string id = PIMLO_ID;

/// Runs a shell script away from the build, stopping at its first failure.
Outcome Shell(const std::string& script) {
    // Beyond stopping at a failure, -u makes an unset variable an error, and pipefail makes a pipe
    // fail when a command before its last one does.
    return Testing::Shell("set -euo pipefail\n" + script);
}

// The install scripts lie in the folder above the one that holds this program.
std::string Build() {
    return Files::programFolder().parent_path().string();
}

// Drops empty lines, so the line end after the last file gives no entry of its own.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        if (!line.empty()) lines.emplace_back(line.begin(), line.end());
    return lines;
}

TEST(Install, PutsTheGameWithItsLauncherAndStartsFromAnywhere) {
    // DESTDIR puts the whole /usr tree under `root` in the script's folder, so the paths listed
    // begin with "./usr".
    const Outcome installed = Shell(fmt::format(R"sh(
        DESTDIR=$PWD/root '{}' --install '{}' --prefix /usr >/dev/null
        cd root && find . ! -type d | sort)sh",
                                                PIMLO_CMAKE, Build()));
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    const std::vector<std::string> files = Lines(installed.output);

    std::vector<std::string> programs;
    // Keeps everything outside ./usr/share. A stray header or library elsewhere then fails the
    // exact match below.
    std::ranges::copy_if(files, std::back_inserter(programs), [](const std::string& file) {
        return file.starts_with("./usr/bin/") || !file.starts_with("./usr/share/");
    });
    // Modules, in a build that makes them shared, go to a folder of the game's own.
    std::erase_if(programs, [](const std::string& file) { return file.starts_with("./usr/lib/pimlo/lib"); });
    EXPECT_THAT(programs, testing::ElementsAre("./usr/bin/pimlo"));
    std::vector<std::string> expected{
        "./usr/share/applications/" + id + ".desktop",
        "./usr/share/metainfo/" + id + ".metainfo.xml",
        "./usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
        "./usr/share/doc/pimlo/copyright",
        "./usr/share/doc/pimlo/changelog.Debian.gz",
        "./usr/share/man/man6/pimlo.6.gz",
        "./usr/share/pimlo/fonts/Andika-Regular.ttf",
        "./usr/share/pimlo/scenes/MainMenu.scene.json",
    };
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        expected.push_back(fmt::format("./usr/share/icons/hicolor/{0}x{0}/apps/{1}.png", size, id));
    // Looks only for these files, because the shared folder holds more content than is named here.
    for (const std::string& file : expected) EXPECT_THAT(files, testing::Contains(file));
    EXPECT_THAT(files, Not(testing::Contains("./usr/share/pimlo/.baked")));

    // The desktop's own checks, then the game as its launcher starts it, in a home of its own, from another folder.
    // It ends by itself only if Escape on the title screen asks whether to quit and the click on "yes" is heard.
    const Outcome played = Shell(fmt::format(R"sh(
        DESTDIR=$PWD/root '{0}' --install '{1}' --prefix /usr >/dev/null
        # The staging tree stands for the system, whose typeface the content links to.
        mkdir -p root/usr/share/fonts/truetype && ln -s /usr/share/fonts/truetype/andika root/usr/share/fonts/truetype/
        desktop-file-validate root/usr/share/applications/{2}.desktop
        appstreamcli validate --no-net --no-color root/usr/share/metainfo/{2}.metainfo.xml
        read x y < <(printf 'key escape\nwait 1\ntree\n' | pimlo-drive | grep -m1 'Accept .*touchable' |
                     tr -c '0-9\n' ' ' | awk '{{ print int($1 + $3 / 2), int($2 + $4 / 2) }}')
        launcher=$(sed -n 's/^Exec=//p' root/usr/share/applications/{2}.desktop)
        mkdir elsewhere home && cd elsewhere
        export x y launcher HOME=$PWD/../home PATH=$PWD/../root/usr/bin:$PATH ALSOFT_DRIVERS=null
        unset XDG_DATA_HOME XDG_CACHE_HOME
        echo "game: $(command -v $launcher)"
        on_screen '-screen 0 1280x720x24' bash -c '
            timeout 120 $launcher & game=$!
            while kill -0 $game 2>/dev/null; do
                xdotool mousemove $x $y key Escape sleep 2 click 1 sleep 1
            done
            wait $game'
        echo "game ended"
        ls ../home/.local/share/pimlo)sh",
                                             PIMLO_CMAKE, Build(), id));
    // If the game does not quit, timeout stops it after 120 seconds and `wait` passes on its
    // status 124 instead of 0. The closing `ls` also fails the script if the game has made no data
    // folder in its new home.
    EXPECT_EQ(played.exitCode, 0) << played.output;
    // If the script stopped before it printed "game: ", find gives npos, from which substr would
    // throw. Limited to the size, the cut leaves an empty second part, and the checks below fail
    // with the output shown.
    const std::size_t gameStarts = std::min(played.output.find("game: "), played.output.size());
    const std::string validators = played.output.substr(0, gameStarts), game = played.output.substr(gameStarts);
    EXPECT_THAT(validators, HasSubstr("Validation was successful"));
    // Warnings count only in what the validators wrote. Of the game's own output, only errors are
    // refused.
    for (const char* complaint : {"error: ", "warning: ", "W: ", "E: "})
        EXPECT_THAT(validators, Not(HasSubstr(complaint))) << validators;
    // The launcher's command must resolve to the installed program and not to another one on the
    // path.
    EXPECT_THAT(game, HasSubstr("root/usr/bin/pimlo\n"));
    EXPECT_THAT(game, HasSubstr("game ended"));
    EXPECT_THAT(game, Not(HasSubstr("error: "))) << game;
}

// The package is made from the release build, where the modules are part of the program.
TEST(Package, DependsOnWhatTheGameLinksAndPassesLintian) {
    if (std::string_view(PIMLO_SHARED_MODULES) == "ON") GTEST_SKIP() << "the package is made from the release build";
    // Lintian can return a failure for what it finds, which would end the script, so `|| true`
    // lets it finish and its output is judged below. The sixth column of the package listing is
    // the path.
    const Outcome made = Shell(fmt::format(R"sh(
        '{}' -G DEB --config '{}/CPackConfig.cmake' -B "$PWD/out" >/dev/null
        package=$(echo out/pimlo_*.deb)
        echo "depends: $(dpkg-deb -f "$package" Depends)"
        dpkg-deb -c "$package" | awk '{{ print "file: " $6 }}'
        lintian --tag-display-limit 0 "$package" || true)sh",
                                           PIMLO_CPACK, Build()));
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::size_t at = made.output.find("depends: ");
    // Without this stop, substr would throw on a missing line.
    ASSERT_NE(at, std::string::npos) << made.output;
    // Takes that one line alone, so a package name that appears among the files or in lintian's
    // remarks does not pass for a dependency.
    const std::string depends = made.output.substr(at, made.output.find('\n', at) - at);
    // Looks for the names only, so the versions required and further dependencies are free to
    // change.
    for (const char* package : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0",
                                "libopenal1", "libvorbisfile3", "libzip4", "libbox2d2", "fonts-sil-andika"})
        EXPECT_THAT(depends, HasSubstr(package));
    EXPECT_THAT(made.output, HasSubstr("file: ./usr/bin/pimlo\n"));
    // The program that drives the game for tests, and the tests themselves, must stay out of the
    // package.
    EXPECT_THAT(made.output, Not(HasSubstr("pimlo-drive")));
    EXPECT_THAT(made.output, Not(HasSubstr("_tests")));
    // An error is a line that begins with "E: ". The line end in the pattern finds it beyond the
    // first line of the output too, while lintian's warnings are let pass.
    EXPECT_THAT(made.output, Not(testing::ContainsRegex("(^|\n)E: "))) << made.output;
}

}
