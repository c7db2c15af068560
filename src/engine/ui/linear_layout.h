#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Whether it gives the children their sizes, going by what they prefer. Otherwise they keep their own.
    bool controlSize = true;
    /// Whether the children share out the room that is left over, along the line and across it.
    bool expand = true;

    void Describe(Fields& field) override;

protected:
    explicit LinearLayout(int along) : along(along), across(1 - along) {}

private:
    struct Wish {
        Vec2 size;
        Vec2 flexibility;
    };

    Wish WishOf(const RectTransform& item) const;
    float GapsBetween(Items items) const { return items.empty() ? 0 : spacing * float(items.size() - 1); }
    Vec2 Measure(Items items) const override;
    std::vector<Rect> Place(Items items, Vec2 room) const override;

    int along;
    int across;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}
