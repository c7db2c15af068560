#pragma once

#include "engine/scene/fields.h"

namespace Engine {

/// Makes trees of nodes, from descriptions or as copies. They stay dormant until the caller wakes them, so no
/// component is created before every reference is in place.
class NodeBuilder {
public:
    explicit NodeBuilder(Node& parent) : parent(parent) {}

    /// Makes the nodes and components of a description from `SceneFile`.
    Node& Add(const Data& description) { return Build(description, parent); }
    /// Reads the fields of all that was added, which may refer to each other. The descriptions must still exist.
    void Finish();

    static Node& Copy(const Node& original, Node& parent);

private:
    using CopiedComponents = std::vector<std::pair<Component*, Component*>>;

    Node& Build(const Data& description, Node& above);
    static std::unique_ptr<Node> CopyTree(const Node& original, Twins& twins, CopiedComponents& copied);

    Node& parent;
    std::vector<std::pair<Component*, const Data*>> unread;
};

}
