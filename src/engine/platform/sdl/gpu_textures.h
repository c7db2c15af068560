#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/opacity_grid.h"
#include "engine/graphics/texture.h"

#include <SDL.h>
#include <map>

namespace Engine::Sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using GpuTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// Lays colours that have alpha multiplied in over what is there. Filtering such colours leaves no dark fringes.
SDL_BlendMode Over();

/// Throws when the GPU refuses.
GpuTexture CreateTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access);

/// The GPU's copies of the engine's textures.
class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer) : renderer(renderer) {}

    /// Uploads the texture if it is new or has changed. Null, and logged once, when that fails.
    /// `shrinkage` is the most texture pixels, lengthwise, that will fall on one of the screen, and `leastShrinkage`
    /// the fewest.
    SDL_Texture* Get(const Texture& texture, float shrinkage, float leastShrinkage);
    /// Whether drawing `uv` of the texture, as it was last got, puts down nothing but opaque pixels: every pixel that
    /// its filtering reaches is opaque. False for a texture not got yet.
    bool IsOpaque(const Texture& texture, const Rect& uv) const;
    /// Brings the GPU's copies of the textures drawn lately up to date.
    void UploadResident();
    /// Lets go of the copies of textures that are gone or have not been drawn for a while.
    void DropUnused();

private:
    struct Copy {
        Ref<const Texture> source;
        GpuTexture texture;
        Size size{0};
        int revision = -1;
        /// Its size on the GPU for each pixel of the texture: atlas pages drawn small are kept small.
        float scale = 1;
        bool usesReductions = false;
        /// Its mipmaps are made and up to date.
        bool hasReductions = false;
        /// Of the pixels as uploaded, at their full size.
        OpacityGrid opacity;
        /// It has been drawn small, and so is sent with its mipmaps.
        bool wantsReductions = false;
    };

    Copy* Find(const Texture& texture);
    const Copy* Find(const Texture& texture) const;
    Copy& UpToDate(const Texture& texture, float scale);
    void Upload(const Texture& texture, Copy& copy);

    SDL_Renderer* renderer;
    std::map<Handle, Copy> copies;
};

}
