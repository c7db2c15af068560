/*
 * Joins strips of frames into one PNG. LayOut gives each frame a column and a row,
 * WriteContactSheet sizes the sheet to hold them all, and Paste copies the pixels in beneath the
 * captions that cairo draws. The layout holds pointers into the strips, which must therefore stay
 * unchanged until the file is written.
 */
#include "contact_sheet.h"

#include <cairo.h>

namespace Preview {

using namespace Engine;

namespace {

constexpr int captionHeight = 20;
constexpr int gap = 2;

/// The column and the row of each frame.
std::vector<std::pair<const Frame*, Size>> LayOut(const std::vector<std::vector<Frame>>& strips, int columns) {
    std::vector<std::pair<const Frame*, Size>> places;
    int next = 0;
    for (const auto& strip : strips) {
        // With 8 columns and 5 taken, a strip of 3 still fits, but one of 4 moves next from 5 to
        // 8, the start of the second row. A strip longer than a row starts at column 0 and wraps.
        if (const int column = next % columns; column > 0 && column + std::ssize(strip) > columns)
            next += columns - column;
        for (const Frame& frame : strip) {
            places.emplace_back(&frame, Size(next % columns, next / columns));
            ++next;
        }
    }
    return places;
}

void Paste(const Bitmap& picture, cairo_surface_t* sheet, Size corner) {
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards.
    cairo_surface_flush(sheet);
    for (int y = 0; y < picture.height(); ++y) {
        unsigned char* out =
            cairo_image_surface_get_data(sheet) + (corner.y + y) * cairo_image_surface_get_stride(sheet) + corner.x * 4;
        // The bitmap's last row goes to the top of the sheet, which turns the picture over
        // vertically.
        for (const Pixel pixel : picture.row(picture.height() - 1 - y))
            for (const std::uint8_t byte : {pixel.b, pixel.g, pixel.r, pixel.a}) *out++ = byte;
    }
    cairo_surface_mark_dirty(sheet);
}

}

void WriteContactSheet(const std::vector<std::vector<Frame>>& strips, int columns, const std::string& file) {
    const auto places = LayOut(strips, columns);
    // The first frame sets the cell for all, so there must be at least one.
    const Size cell = places.front().first->picture.size() + Size(gap, captionHeight);
    Size size(0);
    // A place counts from 0, hence the 1: with cells of 240 by 120, column 1 in row 0 needs 480 by
    // 120.
    for (const auto& place : places) size = glm::max(size, (place.second + 1) * cell);

    const std::shared_ptr<cairo_surface_t> sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y),
                                                 &cairo_surface_destroy);
    // Cairo reports failure through the status of the surface, not through a null pointer.
    if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
    const std::shared_ptr<cairo_t> pen(cairo_create(sheet.get()), &cairo_destroy);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_set_font_size(pen.get(), 14);
    for (const auto& [frame, place] : places) {
        const Size corner = place * cell;
        Paste(frame->picture, sheet.get(), corner + Size(0, captionHeight));
        cairo_move_to(pen.get(), corner.x + 4, corner.y + captionHeight - 5);
        cairo_show_text(pen.get(), frame->caption.c_str());
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file + " cannot be written");
}

}
