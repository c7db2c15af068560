#pragma once

#include "engine/platform/sdl/gpu_textures.h"

#include <vector>

namespace Engine::Sdl {

class TargetPool;

/// A texture drawn into. SDL's OpenGL renderer keeps a framebuffer for each size of target, and that framebuffer holds
/// on to the last texture drawn into it after the texture is destroyed: a still picture or a layer let go would stay
/// in memory until another of its size came. This one is taken off its framebuffer first.
class TargetTexture {
public:
    TargetTexture() = default;
    /// Throws when the GPU refuses.
    TargetTexture(SDL_Renderer* renderer, Size size);
    /// How closely a texture that the pool holds has to fit.
    enum class Fit {
        Exactly,
        /// At least as wide and as tall, and not much larger: what is drawn into its top left lies where it would in
        /// one of its own, and the rest is never laid.
        AtLeast,
    };
    /// One that the pool holds that fits, the smallest, if any, else a new one of this size; either holds nothing but
    /// transparent pixels once cleared. Let go of, it goes back to the pool.
    TargetTexture(TargetPool& pool, Size size, Fit fit = Fit::Exactly);
    TargetTexture(TargetTexture&& other) noexcept = default;
    TargetTexture& operator=(TargetTexture&& other) noexcept;
    ~TargetTexture() { Release(); }

    SDL_Texture* get() const { return texture.get(); }
    /// Of the texture, which a pool's may have larger than asked for.
    Size size() const { return extent; }
    explicit operator bool() const { return bool(texture); }

private:
    friend class TargetPool;
    void Release();
    /// Takes it off its framebuffer and destroys it.
    static void Destroy(SDL_Renderer* renderer, GpuTexture texture);

    SDL_Renderer* renderer = nullptr;
    TargetPool* pool = nullptr;
    Size extent{0};
    GpuTexture texture;
};

/// Holds the textures of pictures let go of for a moment, so that a picture made again at the size it had is drawn
/// into its old texture. A destroyed texture stays in memory without a GPU until the work queued with it is done, and
/// a new one is cleared as it is made: both would stand at once, for nothing.
class TargetPool {
public:
    explicit TargetPool(SDL_Renderer* renderer) : renderer(renderer), lists(renderer) {}
    TargetPool(const TargetPool&) = delete;
    TargetPool& operator=(const TargetPool&) = delete;
    ~TargetPool() { LetGo(); }

    /// Destroys the textures that nothing has taken again, and has the driver free them and whatever else has been let
    /// go of since.
    void LetGo();
    /// How many it holds.
    std::size_t size() const { return spares.size(); }
    /// How many textures it has had to make new.
    int made() const { return newlyMade; }

private:
    friend class TargetTexture;
    struct Spare {
        Size size;
        GpuTexture texture;
    };

    SDL_Renderer* renderer;
    WorkLists lists;
    std::vector<Spare> spares;
    /// How a new texture samples, which one taken again is given back.
    SDL_ScaleMode freshScaling = SDL_ScaleModeNearest;
    int newlyMade = 0;
};

}
