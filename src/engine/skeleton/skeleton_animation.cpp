/*
 * Draws a posed figure in the world, whole or split into runs of slots that sort on their own. A
 * part resolves its figure and slot names when attached, then stands in the figure's `parts` while
 * it is enabled. The figure and its parts all draw through `DrawFor`, which works out a slot's
 * owner anew, so a disabled part's slots fall back to another part or to the figure itself.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/scene/roster.h"

namespace Engine {

void SkeletonAnimation::Describe(Fields& field) {
    Renderer::Describe(field);
    DescribeSkeleton(field);
    field("color", color);
    field("visible", visible);
}

// Unlike other renderers it draws for its whole life; its switch only stops it moving.
void SkeletonAnimation::OnCreate() {
    Renderer::OnEnable();
}

void SkeletonAnimation::OnDestroy() {
    Renderer::OnDisable();
}

bool SkeletonAnimation::IsSeenBy(const Camera& camera) const {
    return visible && node().isActiveInHierarchy() && Renderer::IsSeenBy(camera);
}

void SkeletonAnimation::OnEnable() {
    Roster<Skeleton>::Add(*this);
}

void SkeletonAnimation::OnDisable() {
    Roster<Skeleton>::Remove(*this);
    state().CutToNext();
}

void SkeletonAnimation::DrawFor(const SkeletonPart* part, DrawList& list) const {
    DrawSlots(list, color, [&](int slot) {
        const SkeletonPart* owner = nullptr;
        // With runs 2 to 9 and 5 to 7, slot 6 goes to the second and slot 8 to the first. On equal
        // starts `>=` lets the part enabled later win.
        for (const Ref<SkeletonPart>& each : parts)
            if (slot >= each->first && slot <= each->last && (!owner || each->first >= owner->first))
                owner = each.get();
        return owner == part;
    });
}

void SkeletonPart::Describe(Fields& field) {
    Renderer::Describe(field);
    field("skeleton", skeleton);
    field("from", from);
    field("to", to);
}

void SkeletonPart::OnAttached() {
    if (!skeleton) skeleton = node().GetInParents<SkeletonAnimation>();
    if (!skeleton || !skeleton->data()) throw std::invalid_argument("a SkeletonPart needs a skeleton");

    const auto indexOf = [&](const std::string& name) {
        const auto slot = skeleton->data()->FindSlot(name);
        if (!slot) throw std::invalid_argument(skeleton->data()->Lacks("slot", name));
        return *slot;
    };
    // An empty name leaves that end of the run open.
    if (!from.empty()) first = indexOf(from);
    if (!to.empty()) last = indexOf(to);
}

void SkeletonPart::OnEnable() {
    Renderer::OnEnable();
    skeleton->parts.emplace_back(this);
}

void SkeletonPart::OnDisable() {
    Renderer::OnDisable();
    if (skeleton) std::erase(skeleton->parts, Ref(this));
}

void SkeletonPart::Draw(DrawList& list) const {
    if (skeleton) skeleton->DrawFor(this, list);
}

}
