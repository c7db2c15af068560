/*
 * Works out the order of drawing as a list of ranks, found by climbing from group to group. Around
 * searches the roster of enabled groups for each node on the way up.
 */
#include "engine/graphics/sorting.h"

#include "engine/scene/roster.h"

namespace Engine {

Sortable::Rank Sortable::rank() const {
    const float z = node().position().z;
    // Negated so that the lower z ranks higher: z -2 gives 2, and z 1 gives -1. NaN would compare
    // with nothing, so it counts as 0.
    return {sortingLayer, sortingOrder, std::isnan(z) ? 0 : -z, serial};
}

Sortable::DrawOrder Sortable::drawOrder() const {
    DrawOrder order{rank()};
    for (const Sortable* group = SortingGroup::Around(&node()); group;
         group = SortingGroup::Around(group->node().parent().get()))
        if (group != this) order.insert(order.begin(), group->rank());
    return order;
}

void Sortable::Describe(Fields& field) {
    field("sortingLayer", sortingLayer);
    field("sortingOrder", sortingOrder);
}

const SortingGroup* SortingGroup::Around(const Node* node) {
    const auto groups = Roster<SortingGroup>::all();
    for (; node && !groups.empty(); node = node->parent().get())
        for (const SortingGroup* group : groups)
            if (&group->node() == node) return group;
    return nullptr;
}

void SortingGroup::OnEnable() {
    Roster<SortingGroup>::Add(*this);
}

void SortingGroup::OnDisable() {
    Roster<SortingGroup>::Remove(*this);
}

}
