/*
 * Makes trees of nodes in two stages, from descriptions or from an existing tree. First all nodes
 * and components are made, then the fields are filled in, and last `OnAttached` is told, so a
 * reference may point to any part of the tree, even one made later. `Build` notes each component
 * with its data in `unread` for `Finish`; `Copy` does the same with pairs of original and twin.
 * Nothing here calls `Refresh`, which is left to the caller.
 */
#include "engine/scene/node_builder.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene_file.h"

namespace Engine {

namespace {

/// A rotation is an angle, or [x, y, z].
Vec3 ReadRotation(const Data& data) {
    // A plain 90 becomes (0, 0, 90), a turn about z.
    return data.isNumber() ? Vec3(0, 0, data.AsFloat()) : ReadValue<Vec3>(data);
}

}

Node& NodeBuilder::Build(const Data& description, Node& above) {
    Node& node = above.Adopt(std::unique_ptr<Node>(new Node(description.Require("name").AsText())));

    for (const auto& [key, value] : description.members()) {
        if (SceneFile::IsComponentKey(key)) {
            const ComponentFactory factory = Registry::Get().FindComponent(SceneFile::ComponentType(key));
            if (!factory) value.Fail(key + " is not a component");
            // Only the address of the data is kept, and its fields wait for `Finish`, as they may
            // name nodes that are not built yet.
            unread.emplace_back(&node.Attach(factory), &value);
        } else if (key == "active")
            node.active = value.AsBool();
        else if (key == "tag")
            node.tag = value.AsText();
        else if (key == "layer")
            node.layer = value.AsText();
        else if (key == "position")
            node.SetLocalPosition(ReadValue<Vec3>(value));
        else if (key == "rotation")
            node.SetLocalRotation(ReadRotation(value));
        else if (key == "scale")
            node.SetLocalScale(ReadValue(value, Vec3(1)));
        else if (key != "name" && key != "children")
            value.Fail(fmt::format("a node has no \"{}\"", key));
    }

    for (const Data& child : description["children"].items()) Build(child, node);
    return node;
}

void NodeBuilder::Finish() {
    for (const auto& [component, data] : unread) {
        Fields fields = Fields::Of(*component);
        // This switch is added by hand to what `Describe` lists; without it the strict read would
        // reject "enabled" as unknown.
        fields("enabled", component->enabled);
        fields.Read(*data, {.origin = &component->node()});
    }
    // A second pass, so that `OnAttached` finds the fields of all the other components filled in
    // too.
    for (const auto& [component, data] : unread) {
        try {
            component->OnAttached();
        } catch (const DataError&) {
            // A data error passes through unchanged, while any other exception is reported at the
            // component's own data.
            throw;
        } catch (const std::exception& exception) {
            data->Fail(exception.what());
        }
    }
}

Node& NodeBuilder::Copy(const Node& original, Node& parent) {
    Twins twins;
    CopiedComponents copied;
    Node& copy = parent.Adopt(CopyTree(original, twins, copied));

    // `Remap` needs the complete `twins`, so it waits until the whole tree is copied.
    for (const auto& [from, to] : copied) {
        const Fields fields = Fields::Of(*to);
        fields.CopyFrom(Fields::Of(*from));
        fields.Remap(twins);
    }
    for (const auto& [from, to] : copied) to->Tell(&Component::OnAttached);
    return copy;
}

std::unique_ptr<Node> NodeBuilder::CopyTree(const Node& original, Twins& twins, CopiedComponents& copied) {
    std::unique_ptr<Node> copy(new Node(original.name));
    twins[original.handle()] = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active = original.active;
    // The pose is written directly, without `Moved`: a new node's matrix is stale from the start.
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;

    for (const auto& component : original.components) {
        Component& twin = copy->Attach(component->makeAnother);
        // `enabled` is copied here because `CopyFrom` sees only what `Describe` lists.
        twin.enabled = component->enabled;
        twins[component->handle()] = &twin;
        copied.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) copy->Adopt(CopyTree(*child, twins, copied));
    return copy;
}

}
