/*
 * Plays animations on a figure and works out where its bones and sprites are. `Begin` resets
 * everything for the present data; each `Advance` then moves the animation state on and rebuilds
 * the pose and, from it, the bones' matrices. Those are kept relative to the figure, and `toWorld`
 * is applied when they are read, overridden, measured or drawn. What a slot shows is an index into
 * the attachments of the current skin.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/random.h"

#include <numeric>

namespace Engine {

Bone::Bone(Skeleton& skeleton, int index) : skeleton_(skeleton), index(index) {}

const std::string& Bone::name() const {
    return skeleton_->required().bones.at(index).name;
}

// The node's matrix is applied on reading, so a moved figure carries its bones along without a new
// pose.
Matrix Bone::matrix() const {
    return skeleton_->toWorld() * skeleton_->bones.at(index);
}

// This lasts until the next pose is taken, which computes the bones afresh.
void Bone::Override(const Matrix& toWorld) const {
    Skeleton& figure = *skeleton_;
    // A figure flattened to scale 0 has no inverse, so nothing is overridden.
    if (glm::determinant(figure.toWorld()) == 0) return;
    figure.bones.at(index) = glm::inverse(figure.toWorld()) * toWorld;

    std::vector<bool> moved(figure.bones.size());
    moved[index] = true;
    // One pass reaches all descendants, because parents come before their children. Bones
    // elsewhere are left alone, including those overridden earlier.
    for (std::size_t i = index + 1; i < moved.size(); ++i) {
        const int parent = figure.data_->bones[i].parent;
        if ((moved[i] = moved[parent])) figure.bones[i] = figure.bones[parent] * figure.pose.bones[i].matrix();
    }
}

void Skeleton::DescribeSkeleton(Fields& field) {
    field("skeleton", data_);
    field("animation", startingAnimation);
    field("loop", loop);
    field("randomStart", randomStart);
    field("skin", skin_);
    field("flipX", flipX);
    field("flipY", flipY);
    field("timeScale", timeScale);
    field("clock", clock);
}

// Without data this leaves an empty figure. The names of skin and animation must exist in the
// data, or it throws.
void Skeleton::Begin() {
    state_.Reset(data_);
    setAttachments.clear();
    bones.clear();
    pose = {};
    if (!data_) return;

    if (!data_->skins.contains(skin_)) throw std::invalid_argument(data_->Lacks("skin", skin_));
    attachments = &data_->skins.at(skin_);
    if (!startingAnimation.empty()) {
        if (!data_->FindAnimation(startingAnimation))
            throw std::invalid_argument(data_->Lacks("animation", startingAnimation));
        const auto entry = state_.SetAnimation(0, startingAnimation, loop);
        if (randomStart) entry->SetTime(Random::Range(0.f, entry->duration()));
    }
    // Posing at once lets bones be read before the first `Advance`.
    TakePose();
}

void Skeleton::SetData(Asset<SkeletonData> data) {
    data_ = std::move(data);
    // The old names belong to the former skeleton and could make `Begin` throw.
    skin_ = SkeletonData::defaultSkin;
    startingAnimation.clear();
    Begin();
}

const SkeletonData& Skeleton::required() const {
    if (!data_) throw std::logic_error("the figure has no skeleton");
    return *data_;
}

std::string Skeleton::animationName() const {
    const auto entry = state_.current();
    return entry ? entry->name() : "";
}

Bone Skeleton::FindBone(std::string_view name) {
    if (const auto index = required().FindBone(name)) return {*this, *index};
    Log::Error(data_->Lacks("bone", name));
    return {};
}

void Skeleton::SetSkin(std::string_view name) {
    const auto found = required().skins.find(name);
    if (found == data_->skins.end()) return Log::Error(data_->Lacks("skin", name));
    skin_ = name;
    // The pose needs no change: its indices hold for each skin, and only the list they point into
    // is another. The data must stay held while this pointer is in use.
    attachments = &found->second;
}

std::optional<int> Skeleton::SlotNamed(std::string_view name) const {
    const auto slot = required().FindSlot(name);
    if (!slot) Log::Error(data_->Lacks("slot", name));
    return slot;
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = SlotNamed(slot);
    if (!index) return;
    // An empty name shows nothing on purpose, while an unknown one is logged and changes nothing.
    const auto shown = attachment.empty() ? SlotPose::nothing : data_->FindAttachment(attachment);
    if (!shown) return Log::Error(data_->Lacks("attachment", attachment));
    // The map keeps the choice for later poses; writing it to the pose as well shows it at once.
    pose.slots[*index].attachment = setAttachments[*index] = *shown;
}

// The slot goes on showing what it does until the next pose is taken.
void Skeleton::ResetAttachment(std::string_view slot) {
    if (const auto index = SlotNamed(slot)) setAttachments.erase(*index);
}

std::string Skeleton::AttachmentIn(std::string_view slot) const {
    const auto index = SlotNamed(slot);
    const auto* shown = index ? ShownIn(*index) : nullptr;
    return shown ? shown->name : "";
}

void Skeleton::Advance(float seconds) {
    state_.Advance(seconds * timeScale);
    if (data_) TakePose();
}

void Skeleton::TakePose() {
    // Starting from rest returns whatever is no longer keyed to its resting value.
    pose = data_->rest;
    state_.Apply(pose, 0, 0);
    // Attachments set by hand go between the tracks: they win over track 0, but higher tracks can
    // still change them.
    for (const auto& [slot, attachment] : setAttachments) pose.slots[slot].attachment = attachment;
    state_.Apply(pose, 1);

    bones.resize(pose.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = data_->bones[i].parent;
        bones[i] = parent < 0 ? pose.bones[i].matrix() : bones[parent] * pose.bones[i].matrix();
    }
}

Matrix Skeleton::toWorld() const {
    Matrix matrix = host_.node().matrix();
    // Only the x and y axes are scaled and flipped, so the node's position and depth stay as they
    // are.
    matrix[0] *= flipX ? -unit_ : unit_;
    matrix[1] *= flipY ? -unit_ : unit_;
    return matrix;
}

// Null when the slot is empty or when its attachment has no sprite in the current skin.
const SkeletonData::Attachment* Skeleton::ShownIn(int slot) const {
    const int index = pose.slots[slot].attachment;
    return index != SlotPose::nothing && (*attachments)[index].sprite ? &(*attachments)[index] : nullptr;
}

// Read from right to left: the attachment within the slot, the slot on the bone, the bone in the
// figure. The slot must show something, as the result of `ShownIn` is used unchecked.
Matrix Skeleton::PlacementOf(int slot) const {
    const SkeletonData::Slot& holder = data_->slots[slot];
    return bones[holder.bone] * holder.placement * ShownIn(slot)->placement;
}

Rect Skeleton::bounds() const {
    const Matrix figure = toWorld();
    std::optional<Rect> all;
    for (int slot = 0; slot < std::ssize(pose.slots); ++slot) {
        if (!ShownIn(slot) || pose.slots[slot].color.a <= 0) continue;
        const Rect part = ShownIn(slot)->sprite->bounds().Transformed(figure * PlacementOf(slot));
        all = all ? all->Union(part) : part;
    }
    // With nothing visible the bounds are an empty rectangle at the figure's position.
    return all.value_or(Rect::At(figure[3], Vec2(0)));
}

void Skeleton::DrawSlots(DrawList& list, Color color, const std::function<bool(int slot)>& isWanted) const {
    std::vector<int> order(pose.slots.size());
    std::iota(order.begin(), order.end(), 0);
    // A slot that moves goes past the one whose place it reaches.
    std::ranges::sort(order, {}, [&](int slot) {
        // Slot 0 moved by 2 ties with slot 2 at place 2, and its larger shift draws it later. Slot
        // 2 moved by -1 ties with slot 1 and is drawn earlier.
        return std::pair(static_cast<float>(slot) + pose.slots[slot].order, pose.slots[slot].order);
    });

    const Matrix figure = toWorld();
    for (const int slot : order) {
        Color shade = pose.slots[slot].color * color;
        // The alpha is limited after multiplying, so keys that overshoot 1 can still offset a
        // faint tint.
        shade.a = Clamp01(shade.a);
        if (ShownIn(slot) && shade.a > 0 && isWanted(slot))
            list.AddSprite(*ShownIn(slot)->sprite, figure * PlacementOf(slot), shade, data_->slots[slot].blend);
    }
}

}
