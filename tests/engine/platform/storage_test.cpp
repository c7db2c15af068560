/*
 * Tries files, preferences and the application's pausing and quitting on a real disk, with real
 * processes and signals. A restart is played by reloading the preferences, which drops what is in
 * memory and reads the file again, so a value seen afterwards must have been saved. Folders,
 * preferences, environment and signal handling belong to the whole process, so the order of steps
 * within a test matters.
 */
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

/// While it lives, writes fail part-way as on a full disk.
struct FullDisk {
    FullDisk() {
        // Writing past the size limit raises this signal, which by default ends the process.
        // Ignored, it lets the write return an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Files may grow to 4 bytes, so a longer write stops part-way. The hard limit stays as it
        // was, because a process without privileges could not raise it again.
        const rlimit tiny{4, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

    rlimit usual;
};

// Gives 0 for a key that the file lacks.
int IntAfterRestart(const std::string& key) {
    Preferences::Reload();
    return Preferences::GetInt(key);
}

TEST(Files, WritesReadsListsAndDeletes) {
    // Three levels that do not exist yet: listing them must give nothing and not throw, and the
    // first write must create them.
    const Files::Path folder = Files::cacheFolder() / "not/there/yet";
    // Zero bytes ahead of the text show that the contents are not cut at the first zero.
    const std::string bytes = std::string(40000, '\0') + "end";
    EXPECT_THAT(Files::List(folder), IsEmpty());
    Files::Write(folder / "b", "to be replaced");
    Files::Write(folder / "b", bytes);
    Files::Write(folder / "a", "");
    EXPECT_EQ(Files::Read(folder / "b"), bytes);
    // The order is checked too: b was written first, yet a is listed first.
    EXPECT_THAT(Files::List(folder), ElementsAre(folder / "a", folder / "b"));
    EXPECT_THROW(Files::Read(folder), FileError);

    Files::Delete(folder);
    // Deleting what is already gone must not throw.
    Files::Delete(folder);
    EXPECT_THAT([&] { Files::Read(folder / "b"); }, ThrowsMessage<FileError>(HasSubstr("not/there/yet/b")));
}

TEST(Files, ADraftLeftByAProcessThatIsGoneIsClearedAway) {
    const pid_t gone = fork();
    // The child leaves at once, without running the exit handlers or flushing the buffers it
    // shares with the test.
    if (gone == 0) _exit(0);
    // Until it is waited for, a finished child still holds its process number and could pass for a
    // living one.
    waitpid(gone, nullptr, 0);

    const Files::Path folder = Files::dataFolder();
    const auto draft = [&](pid_t writer) { return folder / fmt::format("preferences.json.{}.tmp", writer); };
    // As a killed process leaves them, before this one has written there.
    Files::CreateFolder(folder);
    // Only the first should go. The parent process is still running, so its draft may be in use,
    // and the last two names carry no process number.
    for (const Files::Path& left : {draft(gone), draft(getppid()), folder / "notes.tmp", folder / "a.b.tmp"})
        std::ofstream(left) << "{";
    Files::Write(folder / "preferences.json", "{}");
    EXPECT_THAT(Files::List(folder),
                ElementsAre(folder / "a.b.tmp", folder / "notes.tmp", folder / "preferences.json", draft(getppid())));
}

TEST(Files, FoldersComeFromTheHomeOrFromXdg) {
    setenv("HOME", "/home/child", 1);
    setenv("XDG_DATA_HOME", "/elsewhere", 1);
    // A relative path here is passed over in favour of the home's .cache folder.
    setenv("XDG_CACHE_HOME", "relative", 1);
    Files::UseUserFolders();
    EXPECT_EQ(Files::dataFolder(), "/elsewhere/pimlo");
    EXPECT_EQ(Files::cacheFolder(), "/home/child/.cache/pimlo");
    // A relative home is taken from the current folder.
    Files::SetHome("here");
    EXPECT_EQ(Files::dataFolder(), std::filesystem::current_path() / "here/data");
}

TEST(Preferences, KeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 1);
    Preferences::SetFloat("float", 0.005f);
    // JSON has no way to write this number, nor the invalid UTF-8 below. Their own values are not
    // checked, but they must not keep the others from being saved.
    Preferences::SetFloat("not a number", std::nanf(""));
    Preferences::SetString("text", "Привет\n\"");
    Preferences::SetString("bad bytes", "\xff");
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    // Deleted after a save, so the key has to vanish from a file that already held it.
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 1);
    // The default comes back because 1 was stored as a float and must not turn into an integer on
    // the way through the file.
    EXPECT_EQ(Preferences::GetInt("whole float", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.005f);
    EXPECT_EQ(Preferences::GetString("text"), "Привет\n\"");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    Preferences::DeleteAll();
    Preferences::Save();
    EXPECT_EQ(IntAfterRestart("int"), 0);
}

TEST(Preferences, ADamagedFileIsSetAsideWithAWarning) {
    // Nothing at all, an object cut short, valid JSON that is no object, and bytes that are not
    // UTF-8.
    for (const char* damaged : {"", "{\"level\": 3", "[1]", "\xff\xfe"}) {
        Testing::LogCapture log;
        Files::Write(Preferences::file(), damaged);
        EXPECT_EQ(IntAfterRestart("level"), 0);
        // Exactly one warning; the capture is made anew for each file.
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("preferences.json")));
        EXPECT_EQ(Files::Read(Preferences::file().string() + ".damaged"), damaged);

        Preferences::SetInt("level", 4);
        Preferences::Save();
        EXPECT_EQ(IntAfterRestart("level"), 4);
    }
}

TEST(Preferences, ADamagedFileKeepsTheValuesThatCameWholeBeforeTheDamage) {
    using namespace std::literals;
    // A value cut off at the end may be incomplete, as 12 could be the start of 123, so level is
    // not kept. In the second case the level inside the list must not be mistaken for one at the
    // top, and the list does not count among the values kept.
    const std::pair<std::string_view, int> cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": 2,\n  \"level\": 12"sv, 2},
        {"{\"a\": 1, \"list\": [1, {\"level\": 9}], \"b\": 2, \"level\": \"x"sv, 2},
        {"{\"a\": 1, \"b\": 2} garbage"sv, 2},
        {"{\"a\": 1, \"b\": 2, \"level\": 12 \xff"sv, 2},
    };
    for (const auto& [damaged, kept] : cases) {
        Testing::LogCapture log;
        Files::Write(Preferences::file(), damaged);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("a"), 1) << damaged;
        EXPECT_EQ(Preferences::GetInt("b"), 2) << damaged;
        EXPECT_FALSE(Preferences::HasKey("level")) << damaged;
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(fmt::format("{} of its values kept", kept))));
        EXPECT_EQ(Files::Read(Preferences::file().string() + ".damaged"), damaged);
        // What was kept is on the disk at once, should the game be ended before it saves again.
        EXPECT_EQ(IntAfterRestart("b"), 2);
    }
}

TEST(Preferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Testing::LogCapture log;
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string before = Files::Read(Preferences::file());

    Preferences::SetInt("level", 2);
    {
        // Lives for this one save, so that the checks and the retry below have a normal disk.
        const FullDisk full;
        Preferences::Save();
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Files::Read(Preferences::file()), before);
    // No half-written draft is left beside the old file.
    EXPECT_THAT(Files::List(Files::dataFolder()), ElementsAre(Preferences::file()));

    // Nothing was set since the failure, so this writes only if the change still counts as
    // unsaved.
    Preferences::Save();
    EXPECT_EQ(IntAfterRestart("level"), 2);
}

TEST(Application, GoingToTheBackgroundGivesNoticeOnceAndThenSaves) {
    Testing::LogCapture log;
    std::vector<std::string> notices;
    const Object listener;
    // Added first, so that the listeners after it run only if its exception is contained.
    Application::OnPause.Add(&listener, [] { throw std::runtime_error("a broken listener"); });
    Application::OnPause.Add(&listener, [&](bool paused) { notices.push_back(paused ? "paused" : "resumed"); });
    Application::OnPause.Add(&listener, [] { Preferences::SetInt("written on pausing", 1); });
    Application::OnFocus.Add(&listener, [&](bool focus) { notices.push_back(focus ? "focused" : "unfocused"); });

    Application::SetBackground(true);
    // The repeated call must add no second notice.
    Application::SetBackground(true);
    // The test never saves: the value gets to the disk only if saving comes after the listeners.
    EXPECT_EQ(IntAfterRestart("written on pausing"), 1);
    Application::SetBackground(false);
    EXPECT_THAT(notices, ElementsAre("unfocused", "paused", "resumed", "focused"));
}

TEST(Application, SigtermAsksForAQuitThatSaves) {
    const Object listener;
    Application::OnQuit.Add(&listener, [] { Preferences::SetInt("quits", Preferences::GetInt("quits") + 1); });
    // Must come before the signal is raised, which would otherwise end the process.
    Application::QuitOnSignals();
    EXPECT_FALSE(Application::quitRequested());
    std::raise(SIGTERM);
    EXPECT_TRUE(Application::quitRequested());

    Application::Shutdown();
    // A second shutdown must not notify again, or the count would be 2.
    Application::Shutdown();
    EXPECT_EQ(IntAfterRestart("quits"), 1);
}

}
