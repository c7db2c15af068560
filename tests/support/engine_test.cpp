#include "support/engine_test.h"

#include "bake/yaml_to_json.h"
#include "engine/module.h"

namespace Testing {

using namespace Engine;

class EngineTest::MemorySource final : public ContentSource {
public:
    bool Contains(const std::string& path) const override { return files.contains(path); }

    std::optional<std::string> Read(const std::string& path) const override {
        return Contains(path) ? std::optional(files.at(path)) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view prefix) const override {
        std::vector<std::string> found;
        for (const auto& [path, text] : files)
            if (path.starts_with(prefix)) found.push_back(path);
        return found;
    }

    std::map<std::string, std::string> files;
};

EngineTest::EngineTest() : added(std::make_shared<MemorySource>()) {
    Random::Seed(1);
    Resources::MountFolder();
    Resources::Mount(added);
    Register(registry());
}

void EngineTest::TearDown() {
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
    std::filesystem::path baked = path;
    if (baked.extension() != ".yaml") {
        added->files[path] = text;
        return;
    }
    if (path.ends_with(".scene.yaml")) baked = "scenes" / baked.filename();
    added->files[baked.replace_extension(".json")] = Bake::YamlToJson(text, "content/" + path);
}

void EngineTest::LoadScene(const std::string& yaml) {
    AddContent("Test.scene.yaml", yaml);
    World::Load("Test");
}

Ref<Node> EngineTest::NodeAt(std::string_view path) {
    Ref<Node> found;
    for (const Ref<Node>& root : World::roots())
        if (!root->Walk(Inactive::Include, [&](const Node& node) { return !(found = node.Find(path)); })) return found;
    throw std::out_of_range(fmt::format("there is no node \"{}\"", path));
}

}
