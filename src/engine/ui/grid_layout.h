#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Cells of one size, filled row by row from the upper left; with a fixed number of `rows`, column by column.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Fix one of the two. With neither, there are as many columns as fit.
    int columns = 0;
    int rows = 0;

    void Describe(Fields& field) override;

private:
    /// The columns and rows that so many items take.
    Size Shape(int count) const;
    Vec2 Measure(Items items) const override;
    std::vector<Rect> Place(Items items, Vec2 room) const override;
};

}
