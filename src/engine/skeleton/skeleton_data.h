#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/animation.h"

#include <map>

namespace Engine {

/// A NAME.skeleton.yaml file, with all that it extends. Every figure made from it shares it.
class SkeletonData final : public Resource {
public:
    struct Bone {
        std::string name;
        int parent = -1; ///< Always earlier in the list; the root has none.
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Matrix placement{1};
        Blend blend = Blend::Normal;
    };
    struct Attachment {
        std::string name;
        Asset<Sprite> sprite;
        Matrix placement{1};
    };

    static constexpr const char* defaultSkin = "default";

    static Asset<SkeletonData> Load(const std::string& name);

    std::vector<Bone> bones;
    /// From the back to the front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    /// Each is the whole list of attachments, with some of them replaced.
    std::map<std::string, std::vector<Attachment>, std::less<>> skins;
    std::vector<Animation> animations;
    Pose rest;

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindAttachment(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    /// An unknown name is logged as an error and lasts 0.
    float Duration(std::string_view animation) const;

    /// The message for a name that it does not have: "the skeleton cast/pimlo has no bone "Wing"".
    std::string Lacks(std::string_view kind, std::string_view name) const;
};

}
