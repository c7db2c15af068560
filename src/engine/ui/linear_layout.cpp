/*
 * Lays out a line of items along one axis, with `along` and `across` as indices into the vectors
 * so that the same code serves rows and columns. `WishOf` gives the size and flexibility of an
 * item; `Measure` adds the wishes up for the group's own preferred size, and `Place` fits them
 * into the room it is given.
 */
#include "engine/ui/linear_layout.h"

#include "engine/ui/graphic.h"

namespace Engine {

namespace {

// Takes the larger of the graphic's and the layout's wish on each axis. A nested group measures
// its own items in turn, so the call goes down through the layouts.
Vec2 NaturalSize(const Node& node) {
    Vec2 size(0);
    if (const auto graphic = node.Get<Graphic>(); graphic && graphic->isEnabled()) size = graphic->preferredSize();
    if (const auto group = node.Get<LayoutGroup>(); group && group->isEnabled())
        size = glm::max(size, group->preferredSize());
    return size;
}

// Chooses for each axis by itself: (-1, 30) with a fallback of (80, 20) gives (80, 30).
Vec2 UnlessNegative(Vec2 value, Vec2 fallback) {
    return glm::mix(value, fallback, glm::lessThan(value, Vec2(0)));
}

}

void LinearLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("spacing", spacing);
    field("controlSize", controlSize);
    field("expand", expand);
}

LinearLayout::Wish LinearLayout::WishOf(const RectTransform& item) const {
    Wish wish{controlSize ? NaturalSize(item.node()) : item.size(), Vec2(expand ? 1 : 0)};
    if (const Ref<LayoutElement> element = item.node().Get<LayoutElement>()) {
        if (controlSize) wish.size = UnlessNegative(element->preferredSize, wish.size);
        wish.flexibility = UnlessNegative(element->flexibility, wish.flexibility);
    }
    return wish;
}

Vec2 LinearLayout::Measure(Items items) const {
    Vec2 total(0);
    total[along] = GapsBetween(items);
    for (const RectTransform* item : items) {
        const Vec2 size = WishOf(*item).size;
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }
    return total;
}

std::vector<Rect> LinearLayout::Place(Items items, Vec2 room) const {
    std::vector<Wish> wishes;
    float wanted = 0, flexibility = 0;
    for (const RectTransform* item : items) {
        const Wish& wish = wishes.emplace_back(WishOf(*item));
        wanted += wish.size[along];
        flexibility += wish.flexibility[along];
    }

    const Vec2 share = FromUpperLeft(childAlignment);
    const float free = room[along] - GapsBetween(items);
    const float spare = std::max(free - wanted, 0.f);
    // Shrinks all wishes by one factor when they do not fit: 100 and 300 in a free length of 200
    // become 50 and 150. The test of `wanted` avoids a division by zero.
    const float squeeze = controlSize && wanted > 0 ? Clamp01(free / wanted) : 1;

    std::vector<Rect> boxes;
    // Flexible items use up the spare length themselves, so the alignment moves the line as a
    // whole only when none is flexible.
    float pen = flexibility > 0 ? 0 : spare * share[along];
    for (const Wish& wish : wishes) {
        Vec2 cell = room;
        cell[along] =
            wish.size[along] * squeeze + (flexibility > 0 ? spare * wish.flexibility[along] / flexibility : 0);

        Vec2 size = controlSize ? cell : wish.size;
        // The cell is as wide as the room across the line. An item without flexibility there keeps
        // its wish, cut to the room.
        if (controlSize && wish.flexibility[across] == 0) size[across] = std::min(size[across], wish.size[across]);

        // Aligns the item in its cell: 100 in a cell of 200 with a share of 0.5 starts 50 in.
        Vec2 corner = (cell - size) * share;
        corner[along] += pen;
        boxes.push_back(Rect::At(corner, glm::max(size, 0.f)));
        pen += cell[along] + spacing;
    }
    return boxes;
}

}
