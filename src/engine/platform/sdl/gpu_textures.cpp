#include "engine/platform/sdl/gpu_textures.h"

#include "engine/core/log.h"

#include <SDL_opengl.h>

namespace Engine::Sdl {
namespace {

/// Half and quarter size: as far as the padding between an atlas's sprites reaches.
constexpr int reductions = 2;
/// Down to about two thirds of its size a sprite is sharper, and quicker, drawn from the full-size pixels alone.
constexpr float sharpness = -0.65f;

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

template <class Function>
Function* FindGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps of its own, but lets us reach a texture of its OpenGL renderer.
void WithGlTexture(SDL_Renderer* renderer, SDL_Texture* texture, auto call) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    call(FindGl<decltype(glTexParameterf)>("glTexParameterf"));
    SDL_GL_UnbindTexture(texture);
}

void AddReductions(SDL_Renderer* renderer, SDL_Texture* texture) {
    WithGlTexture(renderer, texture, [](auto set) {
        const auto generate = FindGl<void(GLenum)>("glGenerateMipmap");
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, generate ? reductions : 0);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, sharpness);
        if (generate) generate(GL_TEXTURE_2D);
    });
}

void UseReductions(SDL_Renderer* renderer, SDL_Texture* texture, bool use) {
    WithGlTexture(renderer, texture, [use](auto set) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, use ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    });
}

}

SDL_BlendMode Over() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

GpuTexture CreateTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access) {
    GpuTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture) throw std::runtime_error(fmt::format("No texture of {} x {}: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), Over());
    return texture;
}

SDL_Texture* GpuTextures::Get(const Texture& texture, float shrinkage) {
    Copy& copy = UpToDate(texture);
    // Without a GPU, merely having mipmaps switched on makes large scenery a third dearer to draw.
    const bool needed = texture.hasReductions() && shrinkage > std::exp2(-sharpness);
    if (copy.texture && needed != copy.usesReductions) {
        copy.usesReductions = needed;
        if (needed && !copy.hasReductions) {
            AddReductions(renderer, copy.texture.get());
            copy.hasReductions = true;
        }
        UseReductions(renderer, copy.texture.get(), needed);
    }
    return copy.texture.get();
}

void GpuTextures::UploadResident() {
    DropUnused();
    for (const Texture* texture : Texture::All())
        if (texture->isResident()) UpToDate(*texture);
}

GpuTextures::Copy& GpuTextures::UpToDate(const Texture& texture) {
    Copy& copy = copies[texture.handle()];
    copy.source = &texture;
    if (copy.revision != texture.revision()) {
        copy.revision = texture.revision();
        Guarded([&] { Upload(texture, copy); });
    }
    return copy;
}

void GpuTextures::DropUnused() {
    std::erase_if(copies, [](const auto& entry) {
        const Ref<const Texture>& texture = entry.second.source;
        return !texture || !texture->isResident();
    });
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    Bitmap bitmap = texture.CopyPixels();
    if (bitmap.size() != copy.size) copy.texture.reset();
    if (bitmap.pixels().empty()) return;
    if (!copy.texture) {
        copy.texture = CreateTexture(renderer, bitmap.size(), SDL_TEXTUREACCESS_STATIC);
        copy.size = bitmap.size();
        copy.usesReductions = false;
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    Premultiply(bitmap);
    SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.pixels().data(), bitmap.width() * int(sizeof(Pixel)));
    // The reductions are made when the texture is first drawn small, which many never are.
    copy.hasReductions = copy.usesReductions;
    if (copy.hasReductions) AddReductions(renderer, copy.texture.get());
}

}
