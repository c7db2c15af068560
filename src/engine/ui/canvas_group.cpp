/*
 * Works out what the canvas groups on and above a node add up to: alphas multiply, and a flag
 * holds only if every group agrees. Without any group the answers are 1 and true.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

namespace {

void ForEachGroupAround(const Node& node, auto visit) {
    for (const Node* each = &node; each; each = each->parent().get()) {
        const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
        // A disabled group is passed over entirely, so its `ignoreParentGroups` does not stop the
        // climb. An enabled one is counted itself before it cuts off those above.
        if (!group || !group->isEnabled()) continue;
        visit(*group);
        if (group->ignoreParentGroups) return;
    }
}

bool HoldsForAll(const Node& node, bool CanvasGroup::*flag) {
    bool holds = true;
    ForEachGroupAround(node, [&](const CanvasGroup& group) { holds &= group.*flag; });
    return holds;
}

}

float CanvasGroup::AlphaAt(const Node& node) {
    float product = 1;
    // Alphas of 0.5 and 1.5 give 0.5, as each is clamped first.
    ForEachGroupAround(node, [&](const CanvasGroup& group) { product *= Clamp01(group.alpha); });
    return product;
}

bool CanvasGroup::IsInteractableAt(const Node& node) {
    return HoldsForAll(node, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    return HoldsForAll(node, &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Describe(Fields& field) {
    field("alpha", alpha);
    field("interactable", interactable);
    field("blocksRaycasts", blocksRaycasts);
    field("ignoreParentGroups", ignoreParentGroups);
}

}
