#pragma once

#include "engine/graphics/sprite_sheet.h"
#include "engine/skeleton/skeleton_data.h"

#include <set>

namespace Engine {

/// Fills in a skeleton's bones, slots and attachments from its files, the most basic first.
class RigReader {
public:
    RigReader(SkeletonData& skeleton, const Data::List& files);

    const SkeletonData& rig() const { return skeleton; }
    bool IsDropped(std::string_view slot) const { return dropped.contains(slot); }
    /// The index of the attachment that a slot or a key names; a sprite of another sheet becomes one.
    int AttachmentFor(const Data& name);
    /// Comes last, when no further attachment can turn up.
    void ReadSkins();

private:
    struct BoneDraft {
        std::string name;
        Data parent;
        Placement placement;
        bool isBeingAdded = false;
    };
    struct SlotDraft {
        std::string name;
        Data bone;
        Data shown;
        Placement placement;
        Color color;
        bool additive = false;
    };

    void DraftBone(const std::string& name, const Data& written);
    void DraftSlot(const std::string& name, const Data& written);
    static void ReadSlot(SlotDraft& slot, const Data& written);
    /// Adds it after its parent, unless it is there already, and answers its index.
    int AddBone(BoneDraft& bone);
    void AddSlot(const SlotDraft& slot);

    void ReadAttachments();
    SkeletonData::Attachment ReadAttachment(const std::string& name, const Data& written) const;
    Asset<Sprite> ReadSprite(const Data& name) const;
    int Declare(const std::string& attachment);

    SkeletonData& skeleton;
    const Data::List& files;
    const bool isAbstract;
    Asset<SpriteSheet> sheet;
    std::vector<BoneDraft> bones{{"Root", {}, {}}};
    std::vector<SlotDraft> slots;
    std::set<std::string, std::less<>> dropped;
};

}
