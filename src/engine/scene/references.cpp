/*
 * Turns the text or map by which content names something into a live node or component.
 * `ResolveReference` gets a node from `ResolveNode` and then looks among its components;
 * `ResolveNode` sends a map to the scene's templates and a text to `ResolvePath`, which walks from
 * the node in the context. `ReadList` uses the same walk to spell out a wildcard as one reference
 * per child.
 */
#include "engine/scene/references.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

/// The reference's path, without the class after a colon.
std::string_view PathOf(const Data& reference) {
    const std::string_view text = reference.AsText();
    // Without a colon `find` gives npos, and the whole text is the path.
    return text.substr(0, text.find(':'));
}

/// What lies above a node, as far as its references may look: not beyond its scene, or the holder of its template.
Node* Above(const Node& node) {
    const Scene& scene = node.scene();
    if (&node == &scene.root()) return nullptr;
    if (node.parent()) return node.parent().get();
    // A node without a parent still has the root above it, except on the shelf: there the climb
    // ends, so that a template's search cannot reach the live tree.
    return node.IsWithin(scene.shelf()) ? nullptr : &scene.root();
}

// An empty path gives the node itself, and a step that leads nowhere gives null.
Node* Follow(Node* node, std::string_view path) {
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped: "Branch/Leaf" leaves
        // "Leaf", and that leaves nothing.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..")
            node = Above(*node);
        else if (step.starts_with('#')) {
            // A node further off may share the name and have fewer children: it is simply not the one meant.
            const int index = std::stoi(std::string(step.substr(1)));
            node = index < node->childCount() ? &node->child(index) : nullptr;
        } else if (step != ".")
            node = node->Find(step).get();
    }
    return node;
}

// Only the first step is searched for; the rest must lead on from there, so a node of the right
// name that lacks the rest is passed over.
Node* FindNearest(Node& origin, std::string_view path, const Data& reference) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));

    for (Node* scope = &origin; scope; scope = Above(*scope)) {
        std::vector<Node*> children, deeper;
        scope->Walk(Inactive::Include, [&](Node& node) {
            if (&node == scope || node.name != first) return true;
            // Direct children are kept apart because they win over deeper nodes. `Above` is
            // compared rather than `parent()`, so that top nodes count as children of the root.
            if (Node* end = Follow(&node, rest)) (Above(node) == scope ? children : deeper).push_back(end);
            return true;
        });
        // The scope's own name counts before anything deeper, so that a template can name its own top.
        if (children.empty() && scope->name == first && Above(*scope))
            if (Node* end = Follow(scope, rest)) return end;

        const auto& found = children.empty() ? deeper : children;
        // Two matches of equal rank fail, naming both, instead of being settled by their order in
        // the tree.
        if (found.size() > 1)
            reference.Fail(fmt::format("\"{}\" could be {} or {}", path, found[0]->path(), found[1]->path()));
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

Node& ResolvePath(std::string_view path, const Data& reference, const ReadContext& context) {
    // Every form of path needs a node to start from, even one from the root, whose scene is found
    // through the origin.
    if (!context.origin) reference.Fail("only a template can be referred to here");
    Node* node = path.starts_with('/')   ? Follow(&context.origin->scene().root(), path.substr(1))
                 : path.starts_with('.') ? Follow(context.origin, path)
                                         : FindNearest(*context.origin, path, reference);
    if (!node) reference.Fail(fmt::format("{} finds no node \"{}\"", context.origin->path(), path));
    return *node;
}

}

Node& ResolveNode(const Data& reference, const ReadContext& context) {
    if (!reference.isMap()) return ResolvePath(PathOf(reference), reference, context);

    reference.AllowOnly({"template"});
    const std::string name = Resources::NameIn(reference.Require("template"));
    // With no origin the lasting scene supplies the template, so this form works where a path
    // would fail.
    const Ref<Node> found = (context.origin ? context.origin->scene() : World::lastingScene()).Template(name);
    if (!found) reference.Fail(fmt::format("there is no template \"{}\"", name));
    return *found;
}

Object& ResolveReference(const Data& reference, const ReadContext& context, const std::type_info& type,
                         bool (*fits)(Object*)) {
    Node& node = ResolveNode(reference, context);
    if (fits(&node)) return node;

    // A path shorter than the text means that there was a colon: "Leaf:LeafController" has a path
    // of 4 in a text of 19, and the class begins at 5.
    const bool namesClass = reference.isText() && PathOf(reference).size() < reference.AsText().size();
    const std::string wanted =
        namesClass ? reference.AsText().substr(PathOf(reference).size() + 1) : ShortTypeName(type);
    for (const Ref<Component>& each : node.GetAll<Component>()) {
        Component& component = *each;
        // `typeid` gives the component's actual class, so naming its base after the colon does not
        // find it.
        if (fits(&component) && (!namesClass || ShortTypeName(typeid(component)) == wanted)) return component;
    }
    reference.Fail(fmt::format("{} has no {}", node.path(), wanted));
}

Data::List ReadList(const Data& list, const ReadContext& context) {
    if (!list.isText() || !list.AsText().ends_with("/*")) return list.items();

    const std::string above = list.AsText().substr(0, list.AsText().size() - 2);
    Data::List items;
    for (int i = 0, count = ResolvePath(above, list, context).childCount(); i < count; ++i)
        items.push_back(list.WithText(fmt::format("{}/#{}", above, i))); // By place, since names may repeat.
    return items;
}

}
