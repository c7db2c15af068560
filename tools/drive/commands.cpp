/*
 * Turns one line of a script into calls on the Driver and its Hands. Obey splits the line into
 * Words, finds the command by the first one and lets it take its arguments from the front. A
 * missing or malformed argument throws BadWords, which Obey answers with the command's usage; a
 * well-formed request that can't be met, such as a level too high, is reported through
 * Driver::Fail. The same table of commands feeds CommandHelp.
 */
#include "drive/commands.h"

#include "drive/journey.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/screen_map.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

#include <charconv>
#include <deque>
#include <sstream>

namespace Drive {

namespace {

// Not a std::exception, so Obey can tell wrong words from an error thrown while a command runs.
struct BadWords {};

/// The words of a line, taken from the front.
class Words {
public:
    // Splits at white space, with no quoting, and drops everything from the first word that starts
    // with "#": "tap 10 20 # start" leaves three words.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    }

    bool empty() const { return words.empty(); }

    std::string Word() {
        if (empty()) throw BadWords{};
        const std::string word = words.front();
        words.pop_front();
        return word;
    }

    // Takes the word only if it comes next, and otherwise leaves it for whoever reads on. No
    // stored word is empty, so the last test is true and serves to remove the word.
    bool Takes(std::string_view word) { return !empty() && words.front() == word && !Word().empty(); }

    float Number() {
        constexpr float largest = 1e6;
        const std::string word = Word();
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The check of the end refuses "5px". The negated comparison also refuses NaN, which
        // from_chars accepts and for which <= is false.
        if (error != std::errc{} || *end != '\0' || !(std::abs(number) <= largest)) throw BadWords{};
        return number;
    }

    /// A finger or a level; 0 when it is left out.
    int Index() { return !empty() && std::isdigit(words.front().front()) ? static_cast<int>(Number()) : 0; }

    /// Scripts count from the top, as a picture does; the engine counts from the bottom.
    Vec2 Point() { return {Number(), static_cast<float>(Engine::Screen::height()) - Number()}; }

private:
    std::deque<std::string> words;
};

// Each point is read in a statement of its own, because C++ leaves the order of function arguments
// open and the words must come off in order.
void Drag(Driver& driver, Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    driver.hands.Drag(from, to, words.Number());
}

template <void (Hands::*Act)(Vec2, int)>
void Place(Driver& driver, Words& words) {
    const Vec2 point = words.Point();
    (driver.hands.*Act)(point, words.Index());
    // The frame run here keeps a "down" and the "up" after it from falling into the same frame.
    driver.Step();
}

void Lift(Driver& driver, Words& words) {
    driver.hands.Up(words.Index());
    driver.Step();
}

void PressKey(Driver& driver, Words& words) {
    const auto key = Engine::ParseEnum<Engine::Key>(words.Word(), true);
    if (!key) throw BadWords{};
    driver.hands.Press(*key);
}

void PrintTree(Driver& driver, Words&) {
    for (const std::string& line : DescribeTree()) driver.Print(line);
}

void Play(Driver& driver, Words& words) {
    // Members are initialised in this order, so the level is read first; in "play clumsy" Index
    // sees no digit, returns 0 and leaves the word for Takes.
    const PlayStyle style{.level = words.Index(), .clumsy = words.Takes("clumsy")};
    const std::string& scene = Engine::World::activeScene().name();
    if (!Players().contains(scene)) return driver.Fail(fmt::format("error \"{}\" has no player", scene));

    const std::unique_ptr<Player> player = Players().at(scene)();
    // Levels count from 0, so a player with 3 levels takes 0 to 2.
    if (style.level >= player->levelCount()) return driver.Fail(fmt::format("error there is no level {}", style.level));
    player->Play(driver, style);
}

void Film(Driver& driver, Words& words) {
    const std::string prefix = words.Word();
    driver.Film(prefix, words.Number());
}

void LetMonkeyLoose(Driver& driver, Words& words) {
    const float seconds = words.Number();
    if (words.Takes("roam")) return Roam(driver, seconds);
    Monkey(driver, seconds, words.Takes("stay"));
}

struct Command {
    std::string_view usage;
    void (*run)(Driver&, Words&);

    // Without a space, as in "show", find gives npos and substr returns the whole usage.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

const Command commands[] = {
    {"wait S", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"tap X Y", [](Driver& driver, Words& words) { driver.hands.Tap(words.Point()); }},
    {"drag X1 Y1 X2 Y2 S", Drag},
    {"down X Y [F]", Place<&Hands::Down>},
    {"move X Y [F]", Place<&Hands::Move>},
    {"up [F]", Lift},
    {"key escape", PressKey},
    {"type TEXT", [](Driver& driver, Words& words) { driver.hands.Type(words.Word()); }},
    {"background", [](Driver&, Words&) { Engine::Application::SetBackground(true); }},
    {"foreground", [](Driver&, Words&) { Engine::Application::SetBackground(false); }},
    {"goto SCENE", [](Driver& driver, Words& words) { driver.GoTo(words.Word()); }},
    {"show", [](Driver& driver, Words&) { driver.Show(); }},
    {"shot FILE.png", [](Driver& driver, Words& words) { driver.Shoot(words.Word()); }},
    {"tree", PrintTree},
    {"play [LEVEL] [clumsy]", Play},
    {"enter SCENE", [](Driver& driver, Words& words) { Enter(driver, words.Word()); }},
    {"bonus", [](Driver& driver, Words&) { PlayBonusGame(driver); }},
    {"await SCENE", [](Driver& driver, Words& words) { Await(driver, words.Word()); }},
    {"touch NODE", [](Driver& driver, Words& words) { Touch(driver, words.Word()); }},
    {"film PREFIX S", Film},
    {"monkey S [stay|roam]", LetMonkeyLoose},
    {"stats", [](Driver& driver, Words&) { driver.Print(driver.stats.Line()); }},
    {"census", [](Driver& driver, Words&) { driver.Print(Census()); }},
};

}

void Obey(Driver& driver, const std::string& line) {
    Words words(line);
    if (words.empty()) return;

    const Command* command = std::ranges::find(commands, words.Word(), &Command::name);
    if (command == std::end(commands)) return driver.Fail(fmt::format("error unknown command \"{}\"", line));
    try {
        command->run(driver, words);
        // Words left over show only once the command has run, so "tap 10 20 30" taps and then
        // fails.
        if (!words.empty()) throw BadWords{};
    } catch (const BadWords&) {
        driver.Fail(fmt::format("error \"{}\" should be \"{}\"", line, command->usage));
    } catch (const std::exception& error) {
        Log::Exception(error, line);
    }
}

std::string CommandHelp() {
    std::string help = "Commands, one a line; points are pixels from the top left, S is seconds, F a finger's number:";
    for (const Command& command : commands) help += fmt::format("\n  {}", command.usage);
    return help;
}

}
