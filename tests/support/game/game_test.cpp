/*
 * Gives a test the whole game to drive: Start makes the driver, the other methods act through it
 * or look at the running world, and TearDown finishes the run and compares its failures with the
 * expected number. Start has to come before whatever uses the driver, because the optional is
 * empty until then. What the runner prints gathers in one string stream, and the methods that
 * count lines or look up times read it afresh at each call, so they know only what was printed up
 * to then.
 */
#include "support/game/game_test.h"

#include "audio/audio_controller_base.h"
#include "drive/commands.h"
#include "drive/game_facts.h"
#include "support/added_content.h"

namespace Testing {

void GameTest::TearDown() {
    // A test that never called Start has nothing to finish.
    if (!driver) return;
    driver->Finish();
    EXPECT_THAT(driver->failures(), testing::SizeIs(expectedFailures));
}

void GameTest::Start(const std::string& scene) {
    driver.emplace(options, seed, printed);
    if (!scene.empty()) driver->GoTo(scene);
}

void GameTest::Do(const std::string& script) {
    std::istringstream lines(script);
    // "tap 80 80; wait 2" is obeyed as "tap 80 80" and then " wait 2", with its leading space.
    for (std::string line; std::getline(lines, line, ';');) Drive::Obey(*driver, line);
}

void GameTest::AddContent(const std::string& path, const std::string& text) {
    const auto added = std::make_shared<AddedContent>();
    added->Add(path, text);
    Engine::Resources::Mount(added);
}

float GameTest::WaitUntil(const std::function<bool()>& condition, float limit) {
    const float start = Time::realNow();
    EXPECT_TRUE(driver->WaitUntil(condition, limit)) << "still waiting after " << limit << " s in " << sceneName();
    return Time::realNow() - start;
}

void GameTest::ExpectTalking(Engine::Skeleton& figure, const std::string& line) {
    std::set<std::string> shapes;
    int looks = 0, silent = 0;
    // The loop's step waits 0.05 s after each look, so five looks make up the quarter second asked
    // for below.
    for (; Zelk::Audio::AudioControllerBase::IsSoundPlaying(line); ++looks, Wait(0.05f)) {
        const auto talking = figure.state().current(1);
        if (!talking || talking->name() != "Saying") ++silent;
        shapes.insert(figure.AttachmentIn("Mouth1"));
    }
    EXPECT_GE(looks, 5) << line << " is heard for a quarter of a second at least";
    EXPECT_EQ(silent, 0) << "of " << looks << " looks while " << line << " plays";
    EXPECT_GE(shapes.size(), 3u) << line;
}

void GameTest::ExpectResting(Engine::Skeleton& figure) {
    Wait(0.5f);
    EXPECT_FALSE(figure.state().current(1));
    std::set<std::string> shapes;
    for (int look = 0; look < 20; ++look, Wait(0.05f)) shapes.insert(figure.AttachmentIn("Mouth1"));
    EXPECT_EQ(shapes.size(), 1u);
}

void GameTest::WaitForScene(const std::string& name) {
    SCOPED_TRACE("waiting for the scene " + name);
    WaitUntil([&] { return sceneName() == name && !Drive::Game::IsChangingScene(); });
}

Ref<Node> GameTest::NodeAt(std::string_view path) {
    const Ref<Node> node = Engine::World::FindNode(path);
    if (!node) throw std::out_of_range(fmt::format("there is no active node \"{}\" in {}", path, sceneName()));
    return node;
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
int GameTest::Count(std::string_view text) const {
    std::istringstream lines(transcript());
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(text) != line.npos;
    return count;
}

// The time is the number at the start of a line. std::stof ignores what follows it and throws
// std::invalid_argument when a matching line starts with no number.
std::vector<float> GameTest::TimesOf(std::string_view text) const {
    std::istringstream lines(transcript());
    std::vector<float> times;
    for (std::string line; std::getline(lines, line);)
        if (line.find(text) != line.npos) times.push_back(std::stof(line));
    return times;
}

float GameTest::SceneStart(const std::string& scene) const {
    std::istringstream lines(transcript());
    // The first match wins, so coming back to a scene later does not change the answer.
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with("scene " + scene)) return std::stof(line);
    throw std::logic_error("the scene never began");
}

}
