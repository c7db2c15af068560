#include "engine/graphics/texture.h"

#include "engine/core/time.h"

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

Texture::Texture(Size size, std::function<Bitmap()> decode) : pageSize(size), decode(std::move(decode)) {
    Living().push_back(this);
}

Texture::~Texture() {
    std::erase(Living(), this);
}

const Bitmap& Texture::pixels() const {
    if (!pixels_) pixels_ = decode();
    return *pixels_;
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
        total += texture->hasReductions() ? bytes + bytes / 4 + bytes / 16 : bytes;
    }
    return total;
}

}
