/*
 * Arranges equal cells in a grid. `Shape` turns a number of items into columns and rows, `Measure`
 * turns those into a size, and `Place` uses both to set each cell.
 */
#include "engine/ui/grid_layout.h"

namespace Engine {

void GridLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("cellSize", cellSize);
    field("spacing", spacing);
    field("columns", columns);
    field("rows", rows);
}

Size GridLayout::Shape(int count) const {
    // Fixed rows win over fixed columns. Seven items in 3 rows need (7 + 2) / 3 = 3 columns,
    // rounded up.
    if (rows > 0) return {(count + rows - 1) / rows, std::min(rows, count)};
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing of 10 gives 330 / 110 = 3. The small addition below keeps rounding from
    // losing a column that just fits.
    const float room = rectTransform().size().x - padding.left - padding.right + spacing.x;
    const int fitting = static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.f) + 1e-3f);
    const int inRow = columns > 0 ? columns : std::max(fitting, 1);
    return {std::min(inRow, count), (count + inRow - 1) / inRow};
}

Vec2 GridLayout::Measure(Items items) const {
    if (items.empty()) return Vec2(0);
    return Vec2(Shape(static_cast<int>(items.size()))) * (cellSize + spacing) - spacing;
}

std::vector<Rect> GridLayout::Place(Items items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    const Size shape = Shape(count);
    const Vec2 corner = (room - Measure(items)) * FromUpperLeft(childAlignment);
    std::vector<Rect> boxes;
    for (int i = 0; i < count; ++i) {
        // With 2 rows, item 3 lands in column 1, row 1.
        const Vec2 cell = rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
        boxes.push_back(Rect::At(corner + cell * (cellSize + spacing), cellSize));
    }
    return boxes;
}

}
