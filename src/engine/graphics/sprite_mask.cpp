/*
 * Keeps a roster of enabled masks and picks from it the ones that act on a node.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/graphics/sorting.h"
#include "engine/scene/roster.h"

namespace Engine {

std::vector<const SpriteMask*> SpriteMask::ActingOn(const Node& node) {
    std::vector<const SpriteMask*> masks;
    for (const SpriteMask* mask : Roster<SpriteMask>::all()) {
        const SortingGroup* scope = SortingGroup::Around(&mask->node());
        // A mask without a sprite is passed over. One with no group round it acts on every node.
        if (mask->sprite && (!scope || node.IsWithin(scope->node()))) masks.push_back(mask);
    }
    return masks;
}

void SpriteMask::Describe(Fields& field) {
    field("sprite", sprite);
}

void SpriteMask::OnEnable() {
    Roster<SpriteMask>::Add(*this);
}

void SpriteMask::OnDisable() {
    Roster<SpriteMask>::Remove(*this);
}

}
