/*
 * Finds baked files in the mounted sources and shares the resources loaded from them. A lookup by
 * path asks the sources from the latest mounted to the earliest and takes the first answer, while
 * `List` merges them all. `Share` remembers each resource weakly by type and name, and calls the
 * loader only when nobody holds it. Mounting or unmounting does not touch that memory, so a
 * resource still held is handed out as it was.
 */
#include "engine/scene/resources.h"

#include "engine/core/names.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

#include <ranges>
#include <set>
#include <typeindex>

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// Serves only the files that it listed at first, so no name can lead out of the folder.
class FolderSource final : public ContentSource {
public:
    explicit FolderSource(fs::path folder) : folder(std::move(folder)) {
        if (!fs::is_directory(this->folder)) throw DataError(this->folder.string() + ": the content folder is missing");
        // Paths are kept relative and with forward slashes on every platform, since lookups
        // compare them as plain text.
        for (const auto& entry : fs::recursive_directory_iterator(this->folder))
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(this->folder).generic_string());
    }

    bool Contains(const std::string& path) const override { return paths.contains(path); }

    std::optional<std::string> Read(const std::string& path) const override {
        if (!Contains(path)) return std::nullopt;
        return Files::Read(folder / path);
    }

    std::optional<fs::path> FileOf(const std::string& path) const override {
        if (!Contains(path)) return std::nullopt;
        return folder / path;
    }

    std::vector<std::string> List(std::string_view prefix) const override {
        std::vector<std::string> found;
        // In sorted order the paths that share a prefix lie side by side, so the walk starts at
        // its lower bound and stops at the first that differs.
        for (auto at = paths.lower_bound(prefix); at != paths.end() && at->starts_with(prefix); ++at)
            found.push_back(*at);
        return found;
    }

private:
    fs::path folder;
    std::set<std::string, std::less<>> paths;
};

std::vector<std::shared_ptr<const ContentSource>> sources;
// The type is part of the key, so that one name can stand for resources of several types.
std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Resource>> shared;

}

void Resources::Mount(std::shared_ptr<const ContentSource> source) {
    // In front, because lookups take the first source that answers.
    sources.insert(sources.begin(), std::move(source));
}

void Resources::Unmount(const std::shared_ptr<const ContentSource>& source) {
    std::erase(sources, source);
}

void Resources::MountFolder(const fs::path& folder) {
    const fs::path found = folder.empty() ? Files::contentFolder() : folder;
    if (found.empty())
        throw DataError(Files::programFolder().string() + ": there is no content beside the program nor installed");
    Mount(std::make_shared<FolderSource>(found));
}

Ref<Node> Resources::LoadTemplate(const std::string& name) {
    return World::lastingScene().Template(name);
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // The ending counts before the source: a .json in the earliest source is still taken before a
    // .txt in the latest.
    for (const char* ending : {".json", ".xml", ".txt", ".csv"})
        if (auto text = Read(name + ending)) return text;
    return std::nullopt;
}

std::string Resources::NameIn(const Data& reference) {
    const std::string& name = reference.AsText();
    if (!name.starts_with("./") && !name.starts_with("../")) return name;

    // In common/fruits/Basket.template.json, "./Cherry" becomes "common/fruits/Cherry".
    std::string full = (fs::path(reference.fileName()).parent_path() / name).lexically_normal().generic_string();
    // A file name may include folders above the content, which are no part of a resource name:
    // "game/content/common/Cherry" is cut to "common/Cherry".
    for (const std::string_view root : {"content/", "resources/"})
        if (const std::size_t at = full.find(root); at != full.npos) full.erase(0, at + root.size());
    return full;
}

bool Resources::Contains(const std::string& path) {
    return std::ranges::any_of(sources, [&](const auto& source) { return source->Contains(path); });
}

std::optional<std::string> Resources::Read(const std::string& path) {
    for (const auto& source : sources)
        if (auto bytes = source->Read(path)) return bytes;
    return std::nullopt;
}

std::optional<fs::path> Resources::FileOf(const std::string& path) {
    // The first source that contains the path decides, even if it has no file on disk. Going on to
    // the next would name a hidden file, which `Read` does not return.
    for (const auto& source : sources)
        if (source->Contains(path)) return source->FileOf(path);
    return std::nullopt;
}

std::optional<Data> Resources::ReadData(const std::string& path) {
    const auto json = Read(path);
    if (!json) return std::nullopt;
    return Data::Parse(*json, path);
}

std::vector<std::string> Resources::List(std::string_view prefix, std::string_view ending) {
    // The set sorts the names and drops the repeats of a path that several sources have.
    std::set<std::string> names;
    for (const auto& source : sources)
        for (const std::string& path : source->List(prefix))
            if (path.ends_with(ending)) names.insert(path.substr(0, path.size() - ending.size()));
    // The ending may overlap the prefix: "Fruit." and ".record.json" turn "Fruit.record.json" into
    // "Fruit".
    return {names.begin(), names.end()};
}

Asset<Resource> Resources::Share(const std::type_info& type, const std::string& name,
                                 const std::function<Asset<Resource>()>& load) {
    // This reference must outlast `load()`, which may itself load resources and add entries; a
    // std::map leaves its elements in place.
    std::weak_ptr<Resource>& known = shared[{type, name}];
    Asset<Resource> asset = known.lock();
    // When the load gives null the entry stays empty, so the next request tries again.
    if (!asset && (asset = load())) {
        asset->resourceName = name;
        known = asset;
    }
    return asset;
}

void Resources::FailMissing(const Data& reference, const std::type_info& type) {
    reference.Fail(fmt::format("there is no {} \"{}\"", ShortTypeName(type), NameIn(reference)));
}

}
