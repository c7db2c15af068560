/*
 * Lays sprites out in rows on one page and draws them with cairo. Layout comes first, because the
 * page's size follows from where the cells end; drawing then uses each sprite's stored cell. A
 * cell holds a label strip with the sprite below it, shrunk if it is large, and its pivot.
 */
#include "bake/preview.h"

#include "bake/atlas.h"
#include "bake/mesh.h"
#include "bake/outline.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <numbers>

namespace Bake {
namespace {

constexpr double pageWidth = 1600;
constexpr double gap = 14;
constexpr double labelHeight = 20;
constexpr double letterWidth = 7.5;
constexpr glm::dvec2 largestShown(760, 560);

struct Cell {
    std::string label;
    double scale = 1;
    glm::dvec2 size{0};
    glm::dvec2 pivot{0}; ///< From the cell's corner.
    glm::dvec2 corner{0};
};

Cell CellFor(const SheetSprite& sprite) {
    // The area is stretched to take in the pivot at 0, even where the box lies clear of it: a box
    // from (-50, -200) to (50, -10) gives an extent of 100 x 200 and, below the label, a pivot at
    // (50, 220).
    const glm::dvec2 first = glm::min(sprite.box.corner, 0.0);
    const glm::dvec2 extent = glm::max(sprite.box.corner + sprite.box.size, 0.0) - first;
    Cell cell;
    cell.label = fmt::format("{} {:.0f}x{:.0f}", sprite.name, sprite.box.size.x, sprite.box.size.y);
    // Sprites are shrunk but never enlarged: an extent of 1520 x 560 gets a scale of 0.5.
    cell.scale = std::min({1.0, largestShown.x / extent.x, largestShown.y / extent.y});
    cell.pivot = -first * cell.scale + glm::dvec2(0, labelHeight);
    cell.size = {std::max(extent.x * cell.scale, letterWidth * double(cell.label.size())),
                 extent.y * cell.scale + labelHeight};
    return cell;
}

void DrawCell(cairo_t* cairo, SheetSprite& sprite, const Cell& cell, bool withOutline, bool withMesh) {
    const glm::dvec2 pivot = cell.corner + cell.pivot;
    const glm::dvec2 corner = pivot + sprite.box.corner * cell.scale;
    const glm::dvec2 size = sprite.box.size * cell.scale;
    // Goes from bitmap pixels to page units, separately for each axis, since a bitmap's size is in
    // whole pixels and its box's need not be. Outlines and triangles are in bitmap pixels too, so
    // they share this transform.
    const glm::dvec2 zoom = size / glm::dvec2(sprite.bitmap.size);

    cairo_set_source_rgb(cairo, 0.76, 0.80, 0.84);
    cairo_rectangle(cairo, corner.x, corner.y, size.x, size.y);
    cairo_fill(cairo);

    cairo_save(cairo);
    cairo_translate(cairo, corner.x, corner.y);
    cairo_scale(cairo, zoom.x, zoom.y);
    cairo_set_source_surface(cairo, cairo_get_target(sprite.bitmap.Paint().get()), 0, 0);
    cairo_paint(cairo);
    if (withOutline)
        for (const Polygon& polygon : TraceOutline(sprite.bitmap)) {
            for (glm::dvec2 point : polygon) cairo_line_to(cairo, point.x, point.y);
            cairo_close_path(cairo);
            // Closing a path leaves a current point, from which the next polygon's first
            // cairo_line_to would draw a joining line. Without one, that call just starts the
            // polygon.
            cairo_new_sub_path(cairo);
        }
    if (withMesh) {
        const Mesh mesh = MeshOver(sprite.bitmap, MarginOf(sprite));
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            for (size_t corner = 0; corner < 3; ++corner)
                cairo_line_to(cairo, mesh.points[mesh.triangles[i + corner]].x,
                              mesh.points[mesh.triangles[i + corner]].y);
            cairo_close_path(cairo);
            cairo_new_sub_path(cairo);
        }
    }
    // The path survives the restore with its points already placed on the page. Stroking it only
    // now, together with the pivot's circle, keeps the line width free of the zoom.
    cairo_restore(cairo);

    cairo_new_sub_path(cairo);
    cairo_arc(cairo, pivot.x, pivot.y, 3, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cairo, 1, 0, 0.8);
    cairo_stroke(cairo);

    cairo_set_source_rgb(cairo, 0.1, 0.12, 0.2);
    cairo_move_to(cairo, cell.corner.x, cell.corner.y + labelHeight - 6);
    cairo_show_text(cairo, cell.label.c_str());
    cairo_new_path(cairo);
}

}

Bitmap DrawPreview(std::vector<SheetSprite> sprites, bool withOutlines, bool withMeshes) {
    std::vector<Cell> cells;
    glm::dvec2 cursor(gap), extent(0);
    for (const SheetSprite& sprite : sprites) {
        Cell& cell = cells.emplace_back(CellFor(sprite));
        // `extent` already includes the gap below the tallest cell so far: cells 100 and 300 high
        // at y 14 put the next row at 328.
        if (cursor.x + cell.size.x + gap > pageWidth) cursor = {gap, extent.y};
        cell.corner = cursor;
        extent = glm::max(extent, cursor + cell.size + gap);
        cursor.x += cell.size.x + gap;
    }

    // Dropping the fraction cuts only into the gap at the right and bottom.
    Bitmap page{glm::ivec2(extent)};
    const Painter painter = page.Paint();
    cairo_set_source_rgb(painter.get(), 0.84, 0.87, 0.9);
    cairo_paint(painter.get());
    cairo_select_font_face(painter.get(), "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), 13);
    cairo_set_line_width(painter.get(), 1.5);
    for (size_t i = 0; i < sprites.size(); ++i) DrawCell(painter.get(), sprites[i], cells[i], withOutlines, withMeshes);
    return page;
}

}
