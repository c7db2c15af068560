#pragma once

#include "engine/core/data.h"
#include "engine/core/ref.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {

class Node;

/// Something loaded by name and shared: a sprite, a sound, a skeleton, a record. It is freed when the last holder
/// lets go. A kind of resource offers `static Asset<T> Load(const std::string& name)`, null when there is none.
class Resource {
public:
    virtual ~Resource() = default;

    /// "common/fruits/Cherry"; empty for one made in code.
    std::string resourceName;
    /// Its last part: "Cherry".
    std::string name() const { return resourceName.substr(resourceName.rfind('/') + 1); }
};

template <class T>
using Asset = std::shared_ptr<T>;

/// Somewhere that baked files come from: the game's content folder, a package, a test's memory.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Contains(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// Every path that begins so, in order.
    virtual std::vector<std::string> List(std::string_view prefix) const = 0;
    /// The file on disk that holds it, for a reader that can take it a piece at a time; none when it lies elsewhere.
    virtual std::optional<std::filesystem::path> FileOf(const std::string&) const { return std::nullopt; }
};

/// The game's content, by name.
class Resources {
public:
    /// A later source hides files of the same path in earlier ones.
    static void Mount(std::shared_ptr<const ContentSource> source);
    static void Unmount(const std::shared_ptr<const ContentSource>& source);
    /// Mounts a folder of baked content; by default the one that `Files::contentFolder` finds.
    static void MountFolder(const std::filesystem::path& folder = {});

    /// The resource, shared with whoever holds it already; null when there is none.
    /// Throws a `DataError` when its file is at fault.
    template <class T>
    static Asset<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Share(typeid(T), name, [&]() -> Asset<Resource> {
            if constexpr (requires { T::Load(name); })
                return T::Load(name);
            else
                return T::template LoadAs<T>(name);
        }));
    }

    /// The resource that a piece of content names; fails there when there is none.
    template <class T>
    static Asset<T> Require(const Data& reference) {
        Asset<T> asset = Load<T>(NameIn(reference));
        if (!asset) FailMissing(reference, typeid(T));
        return asset;
    }

    /// The template of that name, to be instantiated; it stays loaded for the rest of the run. Empty when missing.
    static Ref<Node> LoadTemplate(const std::string& name);
    /// A .json, .xml, .txt or .csv file, named without its ending.
    static std::optional<std::string> LoadText(const std::string& name);

    /// The resource name that a piece of content gives; "./" there stands for the folder of its own file.
    static std::string NameIn(const Data& reference);

    // The baked files themselves, for the kinds of resource.

    static bool Contains(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);
    /// The file on disk that `Read` would read, if it lies in a folder; then it need not be held whole in memory.
    static std::optional<std::filesystem::path> FileOf(const std::string& path);
    static std::optional<Data> ReadData(const std::string& path);
    /// The paths that begin and end so, in order, without that ending.
    static std::vector<std::string> List(std::string_view prefix, std::string_view ending);

private:
    static Asset<Resource> Share(const std::type_info& type, const std::string& name,
                                 const std::function<Asset<Resource>()>& load);
    [[noreturn]] static void FailMissing(const Data& reference, const std::type_info& type);
};

}
