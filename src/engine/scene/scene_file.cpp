/*
 * Reads scene and template files and flattens them into node descriptions, in which a node that
 * names a template holds that template's content with its own changes on top. `Expand` picks the
 * base and `Apply` lays the written members over it, going back to `Expand` for each child.
 * Component keys are turned into full type names on the way, so that a change finds the component
 * it is meant for, whichever namespaces the two files use.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/registry.h"

namespace Engine::SceneFile {

namespace {

const std::string sceneFolder = "scenes/";
const std::string sceneEnding = ".scene.json";

/// The node at a path below a described one. The path may begin at any depth.
Data* FindBelow(Data& node, std::string_view path, bool anyDepth = true) {
    Data* children = node.Find("children");
    if (!children) return nullptr;

    const std::size_t slash = path.find('/');
    for (Data& child : children->EditItems()) {
        if (child["name"].AsText() != path.substr(0, slash)) continue;
        if (slash == path.npos) return &child;
        // Past the first step the path must match level by level, but when it fails here a sibling
        // of the same name is still tried.
        if (Data* found = FindBelow(child, path.substr(slash + 1), false)) return found;
    }
    // Deeper nodes come second, so a direct child "Leaf" wins over a "Leaf" inside an earlier
    // child.
    if (anyDepth)
        for (Data& child : children->EditItems())
            if (Data* found = FindBelow(child, path)) return found;
    return nullptr;
}

/// Expands the files of one load, reading each template once.
class Expander {
public:
    /// A node as written, over its template if it has one.
    Data Expand(const Data& written, const Data& usings) {
        Data node = written.Find("template") ? Placed(written["template"]) : Data(Data::Map{{"name", "Node"}});
        Apply(written, usings, node);
        return node;
    }

    const Data* Template(const std::string& name) {
        if (const auto known = templates.find(name); known != templates.end()) return &known->second;
        auto file = Resources::ReadData(name + ".template.json");
        if (!file) return nullptr;

        // The entry must exist before the expansion starts: a template that reaches itself then
        // finds it here, instead of reading its file again without end.
        Data& expanded = templates[name]; // Null while it is being expanded.
        // Taken out before expanding, or `Apply` would copy it into the node as an ordinary
        // member.
        const Data usings = (*file)["using"];
        file->Erase("using");
        // "common/fruits/Cherry" gives "Cherry"; without a slash, npos + 1 is 0 and the whole name
        // is kept.
        if (!file->Find("name")) file->Set("name", name.substr(name.rfind('/') + 1));
        expanded = Expand(*file, usings);
        return &expanded;
    }

private:
    Data Placed(const Data& reference) {
        const std::string name = Resources::NameIn(reference);
        const Data* found = Template(name);
        if (!found) reference.Fail(fmt::format("there is no template \"{}\"", name));
        // This catches longer rings too, as when Tree places Branch and Branch places Tree.
        if (found->isNull()) reference.Fail(fmt::format("the template \"{}\" contains itself", name));
        return *found;
    }

    void Apply(const Data& changes, const Data& usings, Data& node) {
        // The order matters: `overrides` reaches children added by the same description only if
        // they were handled before it.
        for (const auto& [key, value] : changes.members()) {
            if (IsComponentKey(key)) {
                ApplyComponent(key, value, usings, node);
            } else if (key == "children") {
                // Children are added after those of the template and never replace them; changing
                // one takes an override.
                Data::List& children = (node.Find(key) ? *node.Find(key) : node.Set(key, {})).EditItems();
                for (const Data& child : value.items()) children.push_back(Expand(child, usings));
            } else if (key == "overrides") {
                for (const auto& [path, inner] : value.members()) {
                    Data* target = FindBelow(node, path);
                    if (!target) inner.Fail(fmt::format("there is no node \"{}\" to override", path));
                    if (inner.Find("template")) inner.Fail("an override cannot change a node's template");
                    // Class names in an override are looked up in the namespaces of the file that
                    // writes it, not of the template.
                    Apply(inner, usings, *target);
                }
            } else if (key != "template") {
                // Other members replace the template's value whole. `template` is left out, since
                // `Expand` has already used it.
                node.Set(key, value);
            }
        }
    }

    /// Gives a component of the template another class, usually one derived from its own. Its fields stay.
    static void Replace(const Data& replaced, const std::string& fullKey, Data& node) {
        for (auto& [key, fields] : node.EditMembers()) {
            // The added dots make only whole parts of a name match: "Controller" fits
            // "Game.Controller" but not "Game.LeafController".
            if (!IsComponentKey(key) || !("." + key).ends_with("." + replaced.AsText())) continue;
            key = fullKey;
            return;
        }
        replaced.Fail(fmt::format("there is no {} to replace", replaced.AsText()));
    }

    static void ApplyComponent(const std::string& key, const Data& fields, const Data& usings, Data& node) {
        const std::string type = ComponentType(key);
        // Only the class is qualified, and the part from # is put back: "Leaf#2" can become
        // "Game.Leaf#2", a key apart from "Game.Leaf".
        const std::string fullKey = Registry::Get().Qualify(type, usings, fields) + key.substr(type.size());
        // This must come before the lookup below, which then finds the renamed component and
        // merges the new fields into it.
        if (fields.isMap() && fields.Find("replaces")) Replace(fields["replaces"], fullKey, node);
        Data* existing = node.Find(fullKey);

        if (fields.isText() && fields.AsText() == "remove") {
            if (!existing) fields.Fail(fmt::format("there is no {} to remove", key));
            node.Erase(fullKey);
        } else if (existing) {
            // Fields that are not mentioned keep the template's values. `replaces` is an
            // instruction, not a field.
            for (const auto& [name, value] : fields.members())
                if (name != "replaces") existing->Set(name, value);
        } else {
            node.Set(fullKey, fields);
        }
    }

    std::map<std::string, Data> templates;
};

}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = Resources::List(sceneFolder, sceneEnding);
    // `List` has already dropped the ending, so "scenes/Main" becomes "Main".
    for (std::string& name : names) name.erase(0, sceneFolder.size());
    return names;
}

Data::List ReadScene(const std::string& name) {
    // The scene must exist: for an unknown name `value()` throws std::bad_optional_access, where
    // `ReadTemplate` returns an empty optional.
    const Data file = Resources::ReadData(sceneFolder + name + sceneEnding).value();
    file.AllowOnly({"using", "nodes"});

    // One expander serves all the nodes, so a template placed many times in the scene is read
    // once.
    Expander expander;
    Data::List nodes;
    for (const Data& written : file["nodes"].items()) nodes.push_back(expander.Expand(written, file["using"]));
    return nodes;
}

std::optional<Data> ReadTemplate(const std::string& name) {
    Expander expander;
    const Data* found = expander.Template(name);
    // Returned by value, because `found` points into the expander, which ends with this call.
    return found ? std::optional(*found) : std::nullopt;
}

// A capital from A to Z marks a component, so "LeafController" is one and "children" is not.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

std::string ComponentType(const std::string& key) {
    return key.substr(0, key.find('#'));
}

}
