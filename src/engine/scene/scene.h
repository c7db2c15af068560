#pragma once

#include "engine/scene/node.h"

#include <map>

namespace Engine {

/// A loaded scene: its tree of nodes, and the templates that they refer to.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex);

    const std::string& name() const { return name_; }
    /// 0 for the start scene; -1 for one that was not loaded from content.
    int buildIndex() const { return buildIndex_; }
    /// The game time at which it was loaded.
    float loadedAt() const { return loadedAt_; }

    /// The unseen node whose children are the top of the tree.
    Node& root() const { return *root_; }
    /// The unseen node, never active, under which templates wait to be copied.
    Node& shelf() const { return *shelf_; }

    /// The template of that resource name, built on first use; empty when there is none.
    /// It lives as long as this scene, so a scene holds only the pictures that it uses.
    Ref<Node> Template(const std::string& name);

private:
    friend class World;

    /// Creates the components of the nodes built so far.
    void Wake();
    void TearDown();

    std::string name_;
    int buildIndex_;
    float loadedAt_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> shelf_;
    std::map<std::string, Ref<Node>> templates;
};

}
