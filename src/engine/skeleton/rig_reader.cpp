/*
 * Builds a skeleton's parts out of layered files, where later files amend earlier ones. Bones and
 * slots are first gathered as drafts, so that a file can change or drop what came before;
 * attachments follow, and only then are the drafts turned into final, indexed parts. Skins are
 * read in a separate last step. The resting pose grows in step with the bones and slots, so one
 * index serves both.
 */
#include "engine/skeleton/rig_reader.h"

#include "engine/scene/fields.h"

namespace Engine {
namespace {

/// Reads "x, y, angle, scale x, scale y" from some place in a list on; a lone scale is for both axes.
void ReadPlacement(Placement& placement, const Data& list, std::size_t first) {
    float* const numbers[] = {&placement.position.x, &placement.position.y, &placement.angle, &placement.scale.x,
                              &placement.scale.y};
    const Data::List& items = list.items();
    // Numbers that are not written leave the placement as it was, so a later file may give just
    // the first few.
    if (items.size() > first + std::size(numbers)) list.Fail("too many numbers");
    for (std::size_t i = first; i < items.size(); ++i) *numbers[i - first] = items[i].AsFloat();
    // Four numbers end with a lone scale: 10, 20, 45, 2 scales both axes by 2.
    if (items.size() == first + 4) placement.scale.y = placement.scale.x;
}

auto Named(auto& drafts, std::string_view name) {
    return std::ranges::find_if(drafts, [&](const auto& draft) { return draft.name == name; });
}

}

// The last file, being the most specific, decides whether the rig is abstract, so the list must
// not be empty. It is held by reference and read again for the skins.
RigReader::RigReader(SkeletonData& skeleton, const Data::List& files)
    : skeleton(skeleton), files(files), isAbstract(ReadValue(files.back()["abstract"], false)) {
    for (const Data& file : files) {
        if (file.Find("sheet")) sheet = Resources::Require<SpriteSheet>(file["sheet"]);
        for (const auto& [name, written] : file["bones"].members()) DraftBone(name, written);
        for (const auto& [name, written] : file["slots"].members()) DraftSlot(name, written);
    }
    // Attachments come before slots, because a slot looks up what it shows by name; bones do too,
    // because a slot stores its bone's index.
    ReadAttachments();
    for (BoneDraft& bone : bones) AddBone(bone);
    for (const SlotDraft& slot : slots) AddSlot(slot);
}

void RigReader::DraftBone(const std::string& name, const Data& written) {
    auto bone = Named(bones, name);
    // A new bone hangs on the root until it names another parent. One that is known keeps its
    // parent and numbers where the later file is silent.
    if (bone == bones.end()) bone = bones.insert(bone, {name, written.WithText("Root"), {}});

    const Data list = written.isText() ? Data(Data::List{written}) : written;
    const bool namesParent = !list.items().empty() && list.items().front().isText();
    if (namesParent) bone->parent = list.items().front();
    ReadPlacement(bone->placement, list, namesParent ? 1 : 0);
}

// The slots' order in the list is their order of drawing. A slot that is written again keeps its
// place unless it names a neighbour, and one written as null is dropped.
void RigReader::DraftSlot(const std::string& name, const Data& written) {
    SlotDraft slot{name, written.WithText("Root"), written.WithText(name), {}, {}};
    auto place = Named(slots, name);
    if (place != slots.end()) {
        slot = *place;
        // Erasing answers the position after the slot, so inserting there later puts it back where
        // it was.
        place = slots.erase(place);
    } else if (written.isNull() && !IsDropped(name)) {
        written.Fail(skeleton.Lacks("slot", name));
    }
    if (written.isNull()) {
        // Remembered so that dropping it again, or naming it in a filter, is no error.
        dropped.insert(name);
        return;
    }

    // A dropped slot that returns starts from the defaults, as its draft is gone.
    dropped.erase(name);
    ReadSlot(slot, written);
    for (const std::string_view side : {"before", "after"}) {
        const Data* neighbour = written.isMap() ? written.Find(side) : nullptr;
        if (!neighbour) continue;
        // The search comes after the erasure, which would have made an earlier position invalid.
        // If both sides are given, "after" is looked at last and wins.
        place = Named(slots, neighbour->AsText());
        if (place == slots.end()) neighbour->Fail(skeleton.Lacks("slot", neighbour->AsText()));
        if (side == "after") ++place;
    }
    slots.insert(place, std::move(slot));
}

void RigReader::ReadSlot(SlotDraft& slot, const Data& written) {
    if (written.isText()) {
        slot.bone = written;
    } else if (written.isList()) {
        if (written.items().size() > 0) slot.bone = written.items()[0];
        if (written.items().size() > 1) slot.shown = written.items()[1];
        // The list holds the bone, what is shown, then the placement, so numbers start at the
        // third item.
        ReadPlacement(slot.placement, written, 2);
    } else {
        written.AllowOnly({"bone", "show", "at", "angle", "scale", "color", "alpha", "additive", "before", "after"});
        if (written.Find("bone")) slot.bone = written["bone"];
        if (written.Find("show")) slot.shown = written["show"];
        // Each key that is missing falls back on the draft's present value.
        slot.placement = {ReadValue(written["at"], slot.placement.position),
                          ReadValue(written["angle"], slot.placement.angle),
                          ReadValue(written["scale"], slot.placement.scale)};
        slot.color = ReadValue(written["color"], slot.color);
        slot.color.a = ReadValue(written["alpha"], slot.color.a);
        slot.additive = ReadValue(written["additive"], slot.additive);
    }
}

// Parents are added first, by recursion, so a parent's index is below its children's. `Skeleton`
// relies on this to compute all bones in one pass.
int RigReader::AddBone(BoneDraft& bone) {
    if (const auto index = skeleton.FindBone(bone.name)) return *index;
    // A finished bone has returned above, so finding the mark already set means that the chain of
    // parents has come back to this bone.
    if (std::exchange(bone.isBeingAdded, true)) bone.parent.Fail(fmt::format("the bone {} hangs on itself", bone.name));

    // -1 marks a bone without a parent.
    int parentIndex = -1;
    if (!bone.parent.isNull()) {
        const auto parent = Named(bones, bone.parent.AsText());
        if (parent == bones.end()) bone.parent.Fail(skeleton.Lacks("bone", bone.parent.AsText()));
        parentIndex = AddBone(*parent);
    }
    skeleton.bones.push_back({bone.name, parentIndex});
    skeleton.rest.bones.push_back(bone.placement);
    return static_cast<int>(skeleton.bones.size()) - 1;
}

void RigReader::AddSlot(const SlotDraft& slot) {
    const auto bone = skeleton.FindBone(slot.bone.AsText());
    if (!bone) slot.bone.Fail(skeleton.Lacks("bone", slot.bone.AsText()));
    skeleton.slots.push_back(
        {slot.name, *bone, slot.placement.matrix(), slot.additive ? Blend::Additive : Blend::Normal});
    skeleton.rest.slots.push_back({AttachmentFor(slot.shown), slot.color});
}

void RigReader::ReadAttachments() {
    if (sheet)
        for (const Asset<Sprite>& sprite : sheet->LoadSprites())
            skeleton.attachments.push_back({sprite->name(), sprite});

    // Only the last word on each counts: a rig may name a sprite that this figure's sheet does without.
    std::map<std::string, const Data*> latest;
    // Later files replace earlier pointers in the map, so an outdated sprite name is not even
    // loaded.
    for (const Data& file : files) {
        for (const auto& [name, written] : file["attachments"].members()) latest[name] = &written;
        // Names that only skins fill are declared too, so that each has an index, with no sprite
        // outside those skins.
        for (const auto& skin : file["skins"].members())
            for (const auto& replaced : skin.second.members()) Declare(replaced.first);
    }
    for (const auto& [name, written] : latest) {
        const int index = Declare(name);
        // The entry is replaced in place, so a sprite from the sheet can be given a placement
        // without its index changing.
        skeleton.attachments[index] = ReadAttachment(name, *written);
    }
}

SkeletonData::Attachment RigReader::ReadAttachment(const std::string& name, const Data& written) const {
    if (!written.isList()) return {name, ReadSprite(written)};
    if (written.items().empty()) written.Fail("an attachment begins with its sprite");
    Placement placement;
    ReadPlacement(placement, written, 1);
    return {name, ReadSprite(written.items().front()), placement.matrix()};
}

// A name with a slash is complete and is loaded even for an abstract rig. A bare name belongs to
// the sheet; an abstract rig leaves it without a sprite.
Asset<Sprite> RigReader::ReadSprite(const Data& name) const {
    if (name.isNull()) return nullptr;
    if (name.AsText().find('/') != std::string::npos) return Resources::Require<Sprite>(name);
    if (isAbstract) return nullptr;
    if (!sheet) name.Fail(skeleton.Lacks("sheet for", name.AsText()));
    return Resources::Require<Sprite>(name.WithText(sheet->resourceName + "/" + name.AsText()));
}

// Answers the present index if the name is known, so declaring twice adds nothing.
int RigReader::Declare(const std::string& attachment) {
    if (const auto index = skeleton.FindAttachment(attachment)) return *index;
    skeleton.attachments.push_back({attachment, nullptr});
    return static_cast<int>(skeleton.attachments.size()) - 1;
}

int RigReader::AttachmentFor(const Data& name) {
    if (name.isNull()) return SlotPose::nothing;
    const std::string fullName = Resources::NameIn(name);
    if (const auto index = skeleton.FindAttachment(fullName)) return *index;
    skeleton.attachments.push_back({fullName, ReadSprite(name)});
    return static_cast<int>(skeleton.attachments.size()) - 1;
}

// A skin is a full copy of the attachment list with some entries replaced, so an index means the
// same attachment in each skin.
void RigReader::ReadSkins() {
    skeleton.skins.emplace(SkeletonData::defaultSkin, skeleton.attachments);
    for (const Data& file : files)
        for (const auto& [name, replacements] : file["skins"].members()) {
            // A skin that several files mention is copied once, and later files replace entries in
            // that copy.
            auto& skin = skeleton.skins.try_emplace(name, skeleton.attachments).first->second;
            for (const auto& [replaced, written] : replacements.members())
                skin[Declare(replaced)] = ReadAttachment(replaced, written);
        }
}

}
