/*
 * Decodes a PNG row by row through libpng, from bytes that the state owns. Open checks the
 * signature, reads the header and settles the output format; each Read then decodes one row and
 * counts it off. Libpng calls ReadBytes for input and Fail for errors. ReadHeader and ReadRow turn
 * Fail's long jump into false, which Open and Read raise as DataError with the message kept in the
 * state.
 */
#include "engine/graphics/png_rows.h"

#include "engine/core/data.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace Engine {

// Held by pointer because libpng keeps its address for the callbacks: moving a PngRows must leave
// the state where it is.
struct PngRows::State {
    std::string bytes;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Size size{0};
    int rowsLeft = 0;
    std::string error;

    // Runs on Open's early exits too, when info or even png may still be null.
    ~State() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

namespace {

void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& state = *static_cast<PngRows::State*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to `at`, so that a huge count cannot overflow
    // the sum.
    if (state.bytes.size() - state.at < count) png_error(png, "the picture ends early");
    std::memcpy(into, state.bytes.data() + state.at, count);
    state.at += count;
}

void Fail(png_structp png, png_const_charp message) {
    // Copied into the state first, as the jump does not come back here.
    static_cast<PngRows::State*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

// The library reports errors by a long jump, which must not cross anything with a destructor: these two functions
// hold none.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    // Whatever the file holds arrives as eight-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // A file with no alpha channel gets an opaque one: 10, 20, 30 arrives as 10, 20, 30, 255.
    if (!(type & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

}

PngRows::PngRows(std::unique_ptr<State> state) : state(std::move(state)) {}
PngRows::PngRows(PngRows&&) noexcept = default;
PngRows& PngRows::operator=(PngRows&&) noexcept = default;
PngRows::~PngRows() = default;

std::optional<PngRows> PngRows::Open(std::string bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        return std::nullopt;
    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state.get(), Fail, Ignore);
    if (state->png) state->info = png_create_info_struct(state->png);
    // info stays null when either creation fails, so one test covers both.
    if (!state->info) throw std::bad_alloc();
    png_set_read_fn(state->png, state.get(), ReadBytes);
    if (!ReadHeader(state->png, state->info)) throw DataError("the picture is damaged: " + state->error);
    if (png_get_interlace_type(state->png, state->info) != PNG_INTERLACE_NONE) return std::nullopt;
    state->size = {int(png_get_image_width(state->png, state->info)),
                   int(png_get_image_height(state->png, state->info))};
    state->rowsLeft = state->size.y;
    // png_read_row writes this many bytes whatever the span holds, so a row must be exactly size.x
    // pixels.
    if (png_get_rowbytes(state->png, state->info) != std::size_t(state->size.x) * sizeof(Pixel))
        throw DataError("the picture is damaged: its rows are not RGBA");
    return PngRows(std::move(state));
}

Size PngRows::size() const {
    return state->size;
}

void PngRows::Read(std::span<Pixel> row) {
    if (row.size() != std::size_t(state->size.x)) throw std::invalid_argument("A row of the wrong width");
    if (state->rowsLeft == 0) throw DataError("the picture has no more rows");
    if (!ReadRow(state->png, reinterpret_cast<png_bytep>(row.data())))
        throw DataError("the picture is damaged: " + state->error);
    --state->rowsLeft;
}

}
