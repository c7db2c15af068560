/*
 * Decides from a path alone, without opening the file, what a content file bakes to, and then
 * turns its bytes into outputs by the kind settled there.
 */
#include "bake/source.h"

#include "bake/yaml_to_json.h"

#include <set>

namespace Bake {
namespace {

namespace fs = std::filesystem;

// Each "resources" part drops all that came before it, so "common/resources/sounds/pop.ogg"
// becomes "Sounds/pop.ogg"; a "sounds" folder deeper down keeps its spelling.
fs::path ResourcePath(const fs::path& relative) {
    fs::path path;
    for (const fs::path& part : relative) {
        if (part == "resources")
            path.clear();
        else
            path /= part == "sounds" && path.empty() ? "Sounds" : part;
    }
    return path;
}

}

std::optional<Source> Classify(const fs::path& contentFolder, const fs::path& relative) {
    static const std::set<fs::path> copied{".ogg", ".json", ".xml", ".txt", ".csv"};
    const auto source = [&](Source::Kind kind, const fs::path& target) {
        return Source{kind, contentFolder / relative, ("content" / relative).generic_string(), target.generic_string()};
    };
    fs::path target = ResourcePath(relative);
    if (copied.contains(relative.extension())) return source(Source::Kind::Copy, target);
    if (relative.extension() == ".svg") return source(Source::Kind::Sheet, target.replace_extension());
    // A YAML file needs a second ending: "pimlo.rig.yaml" goes on, while "notes.yaml" bakes to
    // nothing.
    if (relative.extension() != ".yaml" || !relative.stem().has_extension()) return std::nullopt;
    // Scenes lose their folders: "a/Menu.scene.yaml" becomes "scenes/Menu.scene.json", so scene
    // file names must differ across folders.
    if (relative.stem().extension() == ".scene") target = "scenes" / relative.filename();
    return source(Source::Kind::Yaml, target.replace_extension(".json"));
}

std::vector<Output> BakeSource(const Source& source, const std::string& bytes) {
    switch (source.kind) {
    case Source::Kind::Sheet: return BuildAtlas(DrawSheet(bytes, source.shownName), source.target);
    case Source::Kind::Yaml: return {{source.target, YamlToJson(bytes, source.shownName)}};
    case Source::Kind::Copy: break;
    }
    return {{source.target, bytes}};
}

}
