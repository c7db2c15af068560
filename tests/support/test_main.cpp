// The main of every test program. The game keeps state for the whole process (services, static events, preferences,
// the scene), so when more than one test is selected each runs in a process of its own, started as ctest starts it,
// and this one prints GoogleTest's report over them all. One test, or a list, runs here as GoogleTest alone would.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <random>
#include <ranges>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration to the program. RunAlone builds the environment of a test's process
// from it.
extern char** environ;

namespace {

// Flags that this process carries out itself, and so does not hand on to a test's process.
constexpr std::string_view ownFlags[] = {
    "filter",    "list_tests", "repeat", "shuffle",          "random_seed",
    "fail_fast", "output",     "brief",  "stream_result_to", "recreate_environments_when_repeating",
    "flagfile"};

// Accepts dashes for underscores, as in "--gtest-filter=A.*": the name becomes "gtest_filter", and
// what follows the six characters of "gtest_" is looked up. An argument without a leading dash, or
// of dashes alone, is no flag.
bool IsOwnFlag(std::string_view argument) {
    const std::size_t start = argument.find_first_not_of('-');
    if (start == 0 || start == std::string_view::npos) return false;
    argument.remove_prefix(start);
    std::string name(argument.substr(0, argument.find('=')));
    std::ranges::replace(name, '-', '_');
    if (!name.starts_with("gtest_")) return false;
    return std::ranges::find(ownFlags, std::string_view(name).substr(6)) != std::end(ownFlags);
}

// Filters and shards must not reach a test's process. With GTEST_SHARD_INDEX=1 of two shards, it
// would number its single test 0 and run nothing.
bool IsOwnVariable(std::string_view variable) {
    static constexpr std::string_view names[] = {"GTEST_FILTER",       "GTEST_LIST_TESTS",    "GTEST_REPEAT",
                                                 "GTEST_SHUFFLE",      "GTEST_RANDOM_SEED",   "GTEST_FAIL_FAST",
                                                 "GTEST_OUTPUT",       "GTEST_BRIEF",         "GTEST_STREAM_RESULT_TO",
                                                 "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX",   "GTEST_SHARD_STATUS_FILE",
                                                 "XML_OUTPUT_FILE",    "TESTBRIDGE_TEST_ONLY"};
    const auto name = variable.substr(0, variable.find('='));
    return std::ranges::find(names, name) != std::end(names);
}

// GoogleTest's filter: patterns with ? and * parted by ':', then after a '-' those to leave out.
bool Matches(std::string_view name, std::string_view pattern) {
    // On a mismatch the latest '*' takes in one more character and matching resumes just behind
    // it. "abab" against "*ab" matches "ab" at 0 but has name left over, fails from 1, and from 2
    // reaches the end of both. Only the latest star needs to be remembered, because giving an
    // earlier one more characters cannot help.
    std::size_t n = 0, p = 0, starAt = std::string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so the rest of the pattern may hold nothing but stars.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

bool MatchesAny(std::string_view name, std::string_view patterns) {
    for (std::size_t start = 0;;) {
        const std::size_t end = patterns.find(':', start);
        // At the last pattern end is npos, and substr cuts the oversized count down to what is
        // left.
        if (Matches(name, patterns.substr(start, end - start))) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

bool PassesFilter(const std::string& name, std::string_view filter) {
    // The first dash divides the filter: "A.*-A.b:A.c" runs suite A without b and c. A filter that
    // begins with the dash, such as "-A.b", has no positive part and starts from all tests.
    const std::size_t dash = filter.find('-');
    if (dash == std::string_view::npos) return MatchesAny(name, filter);
    const auto positive = filter.substr(0, dash);
    return MatchesAny(name, positive.empty() ? "*" : positive) && !MatchesAny(name, filter.substr(dash + 1));
}

bool IsDisabled(const std::string& name) {
    // The second pattern is for parameterised suites, whose names carry a prefix, as in
    // "Some/DISABLED_Suite".
    return MatchesAny(name, "DISABLED_*:*/DISABLED_*");
}

// Tells an unset variable from one set to 0. Text that is no number also gives 0, which Select
// takes as not sharded when it is the total.
std::optional<int> IntVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::atoi(value);
}

// The comment is printed only where a failure is reported.
struct Test {
    std::string name;    // Suite.Test
    std::string comment; // ", where GetParam() = 3"
};

struct Suite {
    std::string name;
    std::string comment;
    std::vector<Test> tests;
};

// The number of tests is this shard's alone, while disabled counts those that pass the filter in
// all shards, whether they are to run or not.
struct Selection {
    std::vector<Suite> suites;
    int tests = 0;
    int disabled = 0;
};

/// The tests that GoogleTest would run, by the filter, the disabled rule and the shards.
Selection Select() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    const auto shards = IntVariable("GTEST_TOTAL_SHARDS"), shard = IntVariable("GTEST_SHARD_INDEX");
    const bool sharded = shards && shard && *shards > 1;
    Selection selection;
    int runnable = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        Suite chosen{suite.name(), suite.type_param() ? fmt::format(", where TypeParam = {}", suite.type_param()) : ""};
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            const std::string name = fmt::format("{}.{}", suite.name(), info.name());
            if (!PassesFilter(name, filter)) continue;
            const bool disabled = IsDisabled(suite.name()) || IsDisabled(info.name());
            selection.disabled += disabled;
            if (disabled && !GTEST_FLAG_GET(also_run_disabled_tests)) continue;
            // Numbers only the tests that would run, and goes on counting from suite to suite. Of
            // five such tests in two shards, shard 0 takes numbers 0, 2 and 4, and shard 1 takes 1
            // and 3. Moving this above the checks before it would deal the tests out differently
            // from GoogleTest.
            if (sharded && runnable++ % *shards != *shard) continue;
            std::string comment;
            if (info.type_param()) comment += fmt::format(", where TypeParam = {}", info.type_param());
            if (info.value_param())
                comment += fmt::format("{} GetParam() = {}", comment.empty() ? ", where" : " and", info.value_param());
            chosen.tests.push_back({name, std::move(comment)});
        }
        // Counted before the move below empties the suite.
        selection.tests += int(chosen.tests.size());
        if (!chosen.tests.empty()) selection.suites.push_back(std::move(chosen));
    }
    // Creating the file is enough: that it exists tells whoever started the shards that this
    // program heeds them.
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) std::ofstream{status};
    return selection;
}

std::string Count(int count, std::string_view what) {
    return fmt::format("{} {}{}", count, what, count == 1 ? "" : "s");
}

// GoogleTest's colours, on a terminal that has them.
enum class Colour { plain = 0, red = 1, green = 2, yellow = 3 };

bool UseColour() {
    const std::string flag = GTEST_FLAG_GET(color);
    // An explicit flag decides alone, and any word not listed here means no colour. Only "auto"
    // looks at the terminal.
    if (flag != "auto") return flag == "yes" || flag == "true" || flag == "t" || flag == "1";
    static constexpr std::string_view terminals[] = {
        "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
        "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin",          "xterm-kitty",
        "alacritty",     "foot"};
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term && std::ranges::find(terminals, std::string_view(term)) != std::end(terminals);
}

void Line(Colour colour, std::string_view tag, std::string_view text) {
    // Settled at the first call and then kept, so the flags must have been parsed by then.
    static const bool colours = UseColour();
    // The enum's value is the last digit of the escape code: red is 1 and gives 31. The colour
    // ends after the tag.
    if (colours && colour != Colour::plain)
        fmt::print("\033[0;3{}m{}\033[m{}\n", int(colour), tag, text);
    else
        fmt::print("{}{}\n", tag, text);
}

// The second text goes inside the brackets: 12 ms with " total" gives " (12 ms total)".
std::string Took(std::chrono::steady_clock::duration time, std::string_view after = "") {
    if (!GTEST_FLAG_GET(print_time)) return "";
    return fmt::format(" ({} ms{})", std::chrono::duration_cast<std::chrono::milliseconds>(time).count(), after);
}

enum class Outcome { passed, skipped, failed };

/// Whether the line is GoogleTest's own framing of a test's report, which this process tells in its place.
bool IsFraming(std::string_view line) {
    static constexpr std::string_view starts[] = {"[==========]", "[----------]",      "[ RUN      ]",
                                                  "[       OK ]", "[  FAILED  ]",      "[  SKIPPED ]",
                                                  "[  PASSED  ]", "Note: Google Test", "  YOU HAVE "};
    // Empty lines count as framing, so blank lines that a test prints itself are dropped as well.
    if (line.empty() || line.ends_with(" FAILED TEST") || line.ends_with(" FAILED TESTS")) return true;
    return std::ranges::any_of(starts, [&](std::string_view start) { return line.starts_with(start); });
}

/// Runs one test in a process of its own, started as ctest starts it: the same arguments, the output into a pipe.
/// ctest's rules give the verdict: it passed if its process ended with 0, and was skipped if it said so.
Outcome RunAlone(const Test& test, const std::vector<std::string>& arguments) {
    // The filter picks this one test. Disabled tests are let through because Select has already
    // decided that this one runs; without the flag, a disabled test's process would run nothing.
    std::vector<std::string> argv{arguments.front(), "--gtest_filter=" + test.name, "--gtest_also_run_disabled_tests"};
    for (const std::string& each : arguments | std::views::drop(1))
        if (!IsOwnFlag(each)) argv.push_back(each);
    std::vector<std::string> env;
    for (char** each = environ; *each; ++each)
        if (!IsOwnVariable(*each)) env.emplace_back(*each);
    // The pointers lead into the strings themselves, so these must stay alive and unchanged until
    // the process is started. posix_spawn finds the end of each list by the null.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& each : strings) result.push_back(each.data());
        result.push_back(nullptr);
        return result;
    };
    int output[2];
    // O_CLOEXEC closes both ends of the pipe in the new process, while the copies that dup2 makes
    // for its output and errors stay open.
    if (pipe2(output, O_CLOEXEC) != 0) {
        fmt::print("Could not make a pipe for the test: {}\n", std::strerror(errno));
        return Outcome::failed;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    // Shows the line that announces the test before the test takes its time.
    std::fflush(stdout);
    pid_t child = 0;
    // /proc/self/exe is this very program, whatever the first argument or the working folder says.
    // posix_spawn returns its error instead of setting errno.
    const int error =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, pointers(argv).data(), pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end open, read would never report the end of the output
    // and the loop below would not finish.
    close(output[1]);
    if (error) {
        close(output[0]);
        fmt::print("Could not start a process for the test: {}\n", std::strerror(error));
        return Outcome::failed;
    }

    // Passes on what the test wrote, as it comes.
    bool skipped = false, passed = false;
    // Holds the start of a line whose end has not been read yet. If "[       O" comes in one read
    // and "K ] A.b" with its newline in the next, the line is judged only once it is whole.
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(output[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        pending.append(buffer, std::size_t(count));
        // The line is a view into pending, so it is erased only in the loop's step, after its last
        // use.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string_view line(pending.data(), end);
            skipped |= line.starts_with("[  SKIPPED ]");
            passed |= line.starts_with("[       OK ]");
            if (!IsFraming(line)) fmt::print("{}\n", line);
        }
        std::fflush(stdout);
    }
    // The last line may lack a newline. It is printed with one, so that the next report starts on
    // a line of its own.
    if (!pending.empty() && !IsFraming(pending)) fmt::print("{}\n", pending);
    close(output[0]);
    int status = 0;
    // The output can end before the process does, so this waits for its status, and starts again
    // if a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    // The exit code comes first: a test that printed its skipped line but ended with another code
    // has failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return skipped ? Outcome::skipped : Outcome::passed;
    // A signal or a bad code after the OK line would otherwise leave a failure with no reason in
    // the output. An ordinary failure has printed its own.
    if (WIFSIGNALED(status))
        fmt::print("The test's process was killed by signal {} ({}).\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
    else if (passed)
        fmt::print("The test passed, but then its process ended with code {}.\n", WEXITSTATUS(status));
    return Outcome::failed;
}

/// Runs each selected test in a process of its own, and reports as GoogleTest does.
int RunEachAlone(Selection selection, const std::vector<std::string>& arguments) {
    using Clock = std::chrono::steady_clock;
    const bool brief = GTEST_FLAG_GET(brief);
    const int repeat = GTEST_FLAG_GET(repeat);
    int seed = GTEST_FLAG_GET(random_seed);
    // Keeps the seed from 1 to 99999, as GoogleTest does; 0, its default, takes one from the
    // clock.
    if (seed <= 0 || seed > 99999)
        seed = int(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1) % 99999) + 1;

    // The flag and the variable are both kept from the tests' processes, which would otherwise
    // each write the same file.
    if (!GTEST_FLAG_GET(output).empty() || std::getenv("XML_OUTPUT_FILE"))
        fmt::print("Note: no report file is written for tests run each in a process of its own.\n");

    bool allPassed = true;
    // A negative repeat runs without end, and 0 runs nothing and counts as passed.
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
        if (repeat != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", iteration + 1);
        if (GTEST_FLAG_GET(filter) != "*") fmt::print("Note: Google Test filter = {}\n", GTEST_FLAG_GET(filter));
        if (GTEST_FLAG_GET(shuffle)) {
            fmt::print("Note: Randomizing tests' orders with a seed of {} .\n", seed);
            std::mt19937 random(seed);
            std::ranges::shuffle(selection.suites, random);
            for (Suite& suite : selection.suites) std::ranges::shuffle(suite.tests, random);
            // Gives the next iteration another order; after 99999 comes 1.
            seed = seed % 99999 + 1;
        }
        Line(Colour::green, "[==========] ",
             fmt::format("Running {} from {}, each in a process of its own.", Count(selection.tests, "test"),
                         Count(int(selection.suites.size()), "test suite")));

        // The pointers lead into the selection, which stays as it is until the next iteration
        // shuffles it, and by then these lists are gone.
        std::vector<const Test*> failed, skipped;
        int passed = 0;
        const auto start = Clock::now();
        for (const Suite& suite : selection.suites) {
            if (!brief)
                Line(Colour::green, "[----------] ",
                     fmt::format("{} from {}{}", Count(int(suite.tests.size()), "test"), suite.name, suite.comment));
            const auto suiteStart = Clock::now();
            for (const Test& test : suite.tests) {
                // After the first failure the remaining tests, in later suites too, are listed as
                // skipped without being started.
                if (GTEST_FLAG_GET(fail_fast) && !failed.empty()) {
                    skipped.push_back(&test);
                    if (!brief) Line(Colour::green, "[  SKIPPED ] ", test.name);
                    continue;
                }
                if (!brief) Line(Colour::green, "[ RUN      ] ", test.name);
                const auto testStart = Clock::now();
                const Outcome outcome = RunAlone(test, arguments);
                const std::string took = Took(Clock::now() - testStart);
                if (outcome == Outcome::passed) {
                    ++passed;
                    if (!brief) Line(Colour::green, "[       OK ] ", test.name + took);
                } else if (outcome == Outcome::skipped) {
                    skipped.push_back(&test);
                    if (!brief) Line(Colour::green, "[  SKIPPED ] ", test.name + took);
                } else {
                    failed.push_back(&test);
                    // Printed even when brief, unlike the lines for passed and skipped tests.
                    Line(Colour::red, "[  FAILED  ] ", test.name + test.comment + took);
                }
            }
            if (!brief)
                Line(Colour::green, "[----------] ",
                     fmt::format("{} from {}{}\n", Count(int(suite.tests.size()), "test"), suite.name,
                                 Took(Clock::now() - suiteStart, " total")));
        }

        // Gives the number selected, which includes the skipped tests; the line below counts only
        // those that passed.
        Line(Colour::green, "[==========] ",
             fmt::format("{} from {} ran.{}", Count(selection.tests, "test"),
                         Count(int(selection.suites.size()), "test suite"), Took(Clock::now() - start, " total")));
        Line(Colour::green, "[  PASSED  ] ", Count(passed, "test") + ".");
        if (!skipped.empty()) {
            Line(Colour::green, "[  SKIPPED ] ", Count(int(skipped.size()), "test") + ", listed below:");
            for (const Test* test : skipped) Line(Colour::green, "[  SKIPPED ] ", test->name);
        }
        if (!failed.empty()) {
            Line(Colour::red, "[  FAILED  ] ", Count(int(failed.size()), "test") + ", listed below:");
            for (const Test* test : failed) Line(Colour::red, "[  FAILED  ] ", test->name + test->comment);
            fmt::print("\n{:2} FAILED {}\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
            // Never set back, so one failure in any iteration makes the exit code 1.
            allPassed = false;
        }
        // The whole message goes in as the tag, since Line colours only that part.
        if (selection.disabled && !GTEST_FLAG_GET(also_run_disabled_tests))
            Line(Colour::yellow,
                 fmt::format("\n  YOU HAVE {} DISABLED {}\n", selection.disabled,
                             selection.disabled == 1 ? "TEST" : "TESTS"),
                 "");
        std::fflush(stdout);
    }
    return allPassed ? 0 : 1;
}

}

int main(int argc, char** argv) {
    // Copied first, because InitGoogleMock takes the flags it knows out of argv, and RunAlone has
    // to hand some of them on.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Has to follow InitGoogleMock, which parses the flags read here and registers the
    // parameterised tests.
    Selection selection = Select();
    // This also ends the chain of processes: one started by RunAlone selects a single test and so
    // runs it here. With no test selected, GoogleTest makes the report itself.
    if (selection.tests <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(std::move(selection), arguments);
}
