#include "engine/core/data.h"
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

std::string Encode(Bitmap bitmap, auto save) {
    bitmap.FlipRows();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                                             32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Not even noise grows beyond twice its raw size and the headers.
    std::string bytes(bitmap.pixels().size_bytes() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    if (bitmap.pixels().empty() || !surface || save(surface.get(), stream.get()) != 0)
        throw std::runtime_error(fmt::format("A {} x {} picture cannot be encoded", bitmap.width(), bitmap.height()));
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    // Pictures may come from the network, so the library's many other decoders are kept out of reach.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        throw DataError("the picture is neither PNG nor JPEG");
    Surface surface(IMG_Load_RW(stream.get(), SDL_FALSE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw DataError(fmt::format("the picture is damaged: {}", IMG_GetError()));

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const std::span<Pixel> row = bitmap.row(surface->h - 1 - y);
        SDL_memcpy(row.data(), static_cast<const char*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch,
                   row.size_bytes());
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(
        *this, [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality); });
}

}
