#include "engine/scene/scene.h"

#include "engine/core/time.h"

#include "engine/scene/node_builder.h"
#include "engine/scene/scene_file.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), loadedAt_(Time::now()), root_(new Node(name_)),
      shelf_(new Node("Templates")) {
    root_->owningScene = shelf_->owningScene = this;
    shelf_->active = false;
}

Ref<Node> Scene::Template(const std::string& name) {
    Ref<Node>& known = templates[name];
    if (known) return known;
    const auto description = SceneFile::ReadTemplate(name);
    if (!description) return nullptr;

    // Each under a holder of its own, which keeps its references from finding other templates' nodes. It is known
    // before its fields are read, since templates may refer to each other.
    NodeBuilder builder(*Node::Create(name, shelf()));
    known = builder.Add(*description);
    try {
        builder.Finish();
    } catch (...) {
        known->DestroyNow();
        throw;
    }
    return known;
}

void Scene::Wake() {
    root_->Refresh();
}

void Scene::TearDown() {
    root_->TearDown();
    shelf_->TearDown();
    Retire();
}

}
