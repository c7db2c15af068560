/*
 * Manages when a texture's pixels are in memory and adds up what the recently drawn ones take. A
 * texture built from a bitmap has its pixels at once; one built with a decoder fills them on first
 * use and may drop them again until its first edit. Constructors enter the texture in a shared
 * list, which the destructor takes it out of and the total is summed over.
 */
#include "engine/graphics/texture.h"

#include "engine/core/time.h"
#include "engine/graphics/png_rows.h"

namespace Engine {
namespace {

std::vector<const Texture*>& Living() {
    // Never destroyed, because static objects of the game may hold textures to the very end.
    static auto& textures = *new std::vector<const Texture*>;
    return textures;
}

}

Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)) {
    Living().push_back(this);
}

Texture::Texture(Size size, std::function<Bitmap()> decode, std::function<std::string()> read)
    : pageSize(size), decode(std::move(decode)), read(std::move(read)) {
    Living().push_back(this);
}

Texture::~Texture() {
    std::erase(Living(), this);
}

const Bitmap& Texture::pixels() const {
    if (!pixels_) pixels_ = decode();
    return *pixels_;
}

Bitmap Texture::CopyPixels(Size corner, Size size) const {
    if (pixels_ || !read) return pixels().Cropped(corner, size);
    std::optional<PngRows> rows = PngRows::Open(read());
    if (!rows) return decode().Cropped(corner, size);
    // Rows arrive from the top, and row 0 is at the bottom.
    const Size whole = rows->size();
    Bitmap part(size);
    std::vector<Pixel> line(std::size_t(whole.x));
    const int top = std::min(corner.y + size.y, whole.y), bottom = std::max(corner.y, 0);
    // Rows above the part must be read to get past them. For a part at y 60 and 20 high on a page
    // 100 high, rows 99 to 80 are dropped, 79 to 60 copied, and the rest left unread.
    for (int y = whole.y - 1; y >= bottom; --y) {
        rows->Read(line);
        if (y >= top) continue;
        for (int x = std::max(corner.x, 0); x < std::min(corner.x + size.x, whole.x); ++x)
            part.row(y - corner.y)[std::size_t(x - corner.x)] = line[std::size_t(x)];
    }
    return part;
}

std::optional<std::string> Texture::ReadFile() const {
    if (pixels_ || !read) return std::nullopt;
    return read();
}

void Texture::LetGoOfPixels() const {
    // Without a decoder the pixels could not be had again, and decoding anew would lose edits.
    if (decode && revision_ == 0) pixels_.reset();
}

Bitmap& Texture::EditPixels() {
    pixels();
    ++revision_;
    return *pixels_;
}

void Texture::MarkDrawn() const {
    lastDrawn = Time::frame();
}

bool Texture::isResident() const {
    // `lastDrawn` starts at -61, so even in frame 0 the difference is 61, and an undrawn texture
    // is not resident.
    return Time::frame() - lastDrawn <= residentFrames;
}

const std::vector<const Texture*>& Texture::All() {
    return Living();
}

std::size_t Texture::TotalBytes() {
    std::size_t total = 0;
    for (const Texture* texture : Living()) {
        if (!texture->isResident()) continue;
        const std::size_t bytes = std::size_t(texture->width()) * texture->height() * sizeof(Pixel);
        // Half the side takes a quarter of the bytes, a quarter of it a sixteenth: 1600 become
        // 1600 + 400 + 100 = 2100.
        total += texture->hasReductions() ? bytes + bytes / 4 + bytes / 16 : bytes;
    }
    return total;
}

}
