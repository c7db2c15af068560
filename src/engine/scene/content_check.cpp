/*
 * Finds faults in content by loading all of it and collecting the messages of whatever throws.
 * Scenes are built in full, while other kinds of content go through the check registered for their
 * file ending. An empty result means that nothing threw.
 */
#include "engine/scene/content_check.h"

#include "engine/scene/node_builder.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace Engine {

namespace {

void CheckScene(const std::string& name) {
    Scene scene(name, -1);
    const Data::List descriptions = SceneFile::ReadScene(name);
    NodeBuilder builder(scene.root());
    for (const Data& description : descriptions) builder.Add(description);
    // Run only after every description has been added.
    builder.Finish();
}

void CheckTemplate(const std::string& name) {
    Scene(name, -1).Template(name);
}

void CheckRecord(const std::string& name) {
    Record::LoadAs<Record>(name);
}

}

std::vector<std::string> CheckContent() {
    std::vector<std::string> faults;
    const auto attempt = [&](void (*check)(const std::string&), const std::string& name) {
        try {
            check(name);
        } catch (const std::exception& error) {
            // A fault shared by several files, such as a broken template used in two scenes, is
            // listed once if its message is the same.
            if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
        }
    };

    auto kinds = Registry::Get().Extensions<ContentKind>();
    kinds.push_back({".record.json", &CheckRecord});
    kinds.push_back({".template.json", &CheckTemplate});
    for (const ContentKind& kind : kinds)
        for (const std::string& name : Resources::List("", kind.ending)) attempt(kind.check, name);
    for (const std::string& name : SceneFile::SceneNames()) attempt(&CheckScene, name);
    return faults;
}

}
