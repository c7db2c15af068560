#pragma once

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
    /// `shrinkage` is the most texture pixels, lengthwise, that will fall on one of the screen.
    SDL_Texture* Get(const Texture& texture, float shrinkage);
    void UploadAll();
    void DropUnused();

private:
    struct Copy {
        GpuTexture texture;
        Size size{0};
        int revision = -1;
        bool usesReductions = false;
    };

    Copy& UpToDate(const Texture& texture);
    void Upload(const Texture& texture, Copy& copy);

    SDL_Renderer* renderer;
    std::map<Handle, Copy> copies;
};

}
