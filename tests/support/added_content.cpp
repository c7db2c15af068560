/*
 * Keeps a test's files in memory under the names they would have after baking, turning YAML into
 * JSON as they are added.
 */
#include "support/added_content.h"

#include "bake/yaml_to_json.h"

namespace Testing {

void AddedContent::Add(const std::string& path, const std::string& text) {
    std::filesystem::path baked = path;
    if (baked.extension() != ".yaml") {
        files[path] = text;
        return;
    }
    // Scenes go into one folder and lose their own: "Hall.scene.yaml" becomes
    // "scenes/Hall.scene.json". Other YAML keeps its folder, and only the last extension is
    // replaced.
    if (path.ends_with(".scene.yaml")) baked = "scenes" / baked.filename();
    files[baked.replace_extension(".json")] = Bake::YamlToJson(text, "content/" + path);
}

std::optional<std::string> AddedContent::Read(const std::string& path) const {
    return Contains(path) ? std::optional(files.at(path)) : std::nullopt;
}

std::vector<std::string> AddedContent::List(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& [path, text] : files)
        if (path.starts_with(prefix)) found.push_back(path);
    return found;
}

}
