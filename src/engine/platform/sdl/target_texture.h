#pragma once

#include "engine/platform/sdl/gpu_textures.h"

namespace Engine::Sdl {

/// A texture drawn into. SDL's OpenGL renderer keeps a framebuffer for each size of target, and that framebuffer holds
/// on to the last texture drawn into it after the texture is destroyed: a still picture or a layer let go would stay
/// in memory until another of its size came. This one is taken off its framebuffer first.
class TargetTexture {
public:
    TargetTexture() = default;
    /// Throws when the GPU refuses.
    TargetTexture(SDL_Renderer* renderer, Size size);
    TargetTexture(TargetTexture&& other) noexcept = default;
    TargetTexture& operator=(TargetTexture&& other) noexcept;
    ~TargetTexture() { Release(); }

    SDL_Texture* get() const { return texture.get(); }
    explicit operator bool() const { return bool(texture); }

private:
    void Release();

    SDL_Renderer* renderer = nullptr;
    GpuTexture texture;
};

}
