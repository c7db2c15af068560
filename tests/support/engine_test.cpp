/*
 * Sets up the engine for a test, moves it on frame by frame and takes it down again. Waiting is
 * counted in the engine's real time, which advances with the frames that are run.
 */
#include "support/engine_test.h"

#include "engine/module.h"
#include "support/added_content.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() : added(std::make_shared<AddedContent>()) {
    // A fixed seed gives each test the same random sequence on every run.
    Random::Seed(1);
    Resources::MountFolder();
    Resources::Mount(added);
    Register(registry());
}

void EngineTest::TearDown() {
    // The shutdown comes first so that errors logged during it fail the test too.
    World::Shutdown();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::Step();
}

void EngineTest::Run(float seconds) {
    RunFrames(RoundToInt(seconds * Time::ticksPerSecond));
}

float EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    const float start = Time::realNow();
    // The condition is checked before the first frame, so one that already holds answers 0.
    while (!condition()) {
        if (Time::realNow() - start > limit) {
            ADD_FAILURE() << "still waiting after " << limit << " s";
            break;
        }
        RunFrames();
    }
    return Time::realNow() - start;
}

void EngineTest::AddContent(const std::string& path, const std::string& text) {
    added->Add(path, text);
}

void EngineTest::LoadScene(const std::string& yaml) {
    AddContent("Test.scene.yaml", yaml);
    World::Load("Test");
}

Ref<Node> EngineTest::NodeAt(std::string_view path) {
    Ref<Node> found;
    // The walk stops as soon as its callback answers false, which happens when the assignment
    // inside it has found a node.
    for (const Ref<Node>& root : World::roots())
        if (!root->Walk(Inactive::Include, [&](const Node& node) { return !(found = node.Find(path)); })) return found;
    throw std::out_of_range(fmt::format("there is no node \"{}\"", path));
}

}
