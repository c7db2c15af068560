#include "engine/core/data.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/library.h"

#include <SDL_image.h>

namespace Engine {
namespace {

/// The picture library, loaded at the first picture decoded or encoded here: the atlases are read without it, and it
/// and the JPEG, TIFF and WebP libraries that it needs would hold more than half a megabyte from every start.
struct Img {
    static const Img* Get() {
        static const Img* loaded = Load();
        return loaded;
    }

    decltype(&IMG_isPNG) isPNG;
    decltype(&IMG_isJPG) isJPG;
    decltype(&IMG_Load_RW) loadRW;
    decltype(&IMG_SavePNG_RW) savePNGRW;
    decltype(&IMG_SaveJPG_RW) saveJPGRW;

private:
    static const Img* Load() {
        LateLibrary library("libSDL2_image-2.0.so.0", "No picture can be read or written");
        if (!library.loaded()) return nullptr;
        static Img img;
        library.Find(img.isPNG, "IMG_isPNG");
        library.Find(img.isJPG, "IMG_isJPG");
        library.Find(img.loadRW, "IMG_Load_RW");
        library.Find(img.savePNGRW, "IMG_SavePNG_RW");
        library.Find(img.saveJPGRW, "IMG_SaveJPG_RW");
        return library.Complete("the picture library") ? &img : nullptr;
    }
};

const Img& Library() {
    const Img* img = Img::Get();
    if (!img) throw std::runtime_error("The picture library is missing");
    return *img;
}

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
    const Img& img = Library();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    // Pictures may come from the network, so the library's many other decoders are kept out of reach.
    if (!stream || !(img.isPNG(stream.get()) || img.isJPG(stream.get())))
        throw DataError("the picture is neither PNG nor JPEG");
    Surface surface(img.loadRW(stream.get(), SDL_FALSE), SDL_FreeSurface);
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
    const Img& img = Library();
    return Encode(*this, [&](SDL_Surface* surface, SDL_RWops* out) { return img.savePNGRW(surface, out, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    const Img& img = Library();
    return Encode(
        *this, [&](SDL_Surface* surface, SDL_RWops* out) { return img.saveJPGRW(surface, out, SDL_FALSE, quality); });
}

}
