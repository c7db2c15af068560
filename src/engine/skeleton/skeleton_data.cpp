/*
 * Loads a skeleton from its file and the files that it extends, and looks up its pieces by name.
 * `Load` gathers the lineage first, then one `RigReader` goes over it, serves the animation reader
 * and finally reads the skins. The lookups answer with places in the lists, or with nothing, and
 * `Lacks` words the message for a name that is absent.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/core/log.h"
#include "engine/skeleton/animation_reader.h"
#include "engine/skeleton/rig_reader.h"

namespace Engine {
namespace {

constexpr std::size_t longestLineage = 16;

// A linear search: of two entries with the same name the first is found.
std::optional<int> IndexOf(const auto& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each.name == name; });
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

std::optional<Data> ReadFile(const std::string& name) {
    auto file = Resources::ReadData(name + ".skeleton.json");
    if (file)
        file->AllowOnly(
            {"extends", "abstract", "sheet", "mix", "bones", "slots", "attachments", "skins", "animations"});
    return file;
}

/// The file and those that it extends, the most basic first.
Data::List Lineage(Data file) {
    Data::List files;
    files.push_back(std::move(file));
    while (const Data* base = files.front().Find("extends")) {
        // Stops a circle such as A extends B extends A, which would otherwise load for ever. The
        // check comes before the next load, so 17 files may stand in a lineage, and it fails if
        // the 17th extends yet another.
        if (files.size() > longestLineage) base->Fail("the skeleton extends itself");
        auto next = ReadFile(Resources::NameIn(*base));
        if (!next) base->Fail(fmt::format("there is no skeleton \"{}\"", Resources::NameIn(*base)));
        // The newest base goes to the front, where the loop looks next: C extending B extending A
        // ends as A, B, C.
        files.insert(files.begin(), std::move(*next));
    }
    return files;
}

}

Asset<SkeletonData> SkeletonData::Load(const std::string& name) {
    auto file = ReadFile(name);
    // Only the absence of the named file itself gives null; a missing base is a failure.
    if (!file) return nullptr;
    const Data::List files = Lineage(std::move(*file));

    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->resourceName = name;
    RigReader rig(*skeleton, files);
    skeleton->animations = AnimationReader(rig, files).ReadAll();
    rig.ReadSkins();
    return skeleton;
}

std::optional<int> SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

std::optional<int> SkeletonData::FindAttachment(std::string_view name) const {
    return IndexOf(attachments, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto index = IndexOf(animations, name);
    return index ? &animations[*index] : nullptr;
}

float SkeletonData::Duration(std::string_view animation) const {
    if (const Animation* found = FindAnimation(animation)) return found->duration;
    Log::Error(Lacks("animation", animation));
    return 0;
}

std::string SkeletonData::Lacks(std::string_view kind, std::string_view name) const {
    return fmt::format("the skeleton {} has no {} \"{}\"", resourceName, kind, name);
}

}
