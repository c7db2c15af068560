#include "engine/platform/sdl/target_texture.h"

#include <SDL_opengl.h>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine::Sdl {

TargetTexture::TargetTexture(SDL_Renderer* renderer, Size size)
    : renderer(renderer), extent(size), texture(CreateTexture(renderer, size, SDL_TEXTUREACCESS_TARGET)) {}

TargetTexture::TargetTexture(TargetPool& pool, Size size, Fit fit)
    : renderer(pool.renderer), pool(&pool), extent(size) {
    // A picture made again a few rows shorter takes the old one's texture rather than a new one beside it, which
    // without a GPU stays in memory a while after it is let go of. Much larger, it would hold memory for nothing.
    const auto area = [](Size of) { return std::int64_t(of.x) * std::int64_t(of.y); };
    const auto fits = [&](const TargetPool::Spare& spare) {
        if (fit == Fit::Exactly) return spare.size == size;
        return spare.size.x >= size.x && spare.size.y >= size.y && 2 * area(spare.size) <= 3 * area(size);
    };
    auto spare = pool.spares.end();
    for (auto one = pool.spares.begin(); one != pool.spares.end(); ++one)
        if (fits(*one) && (spare == pool.spares.end() || area(one->size) < area(spare->size))) spare = one;
    if (spare == pool.spares.end()) {
        texture = CreateTexture(renderer, size, SDL_TEXTUREACCESS_TARGET);
        SDL_GetTextureScaleMode(texture.get(), &pool.freshScaling);
        ++pool.newlyMade;
        return;
    }
    extent = spare->size;
    texture = std::move(spare->texture);
    pool.spares.erase(spare);
    // As a new one comes.
    SDL_SetTextureBlendMode(texture.get(), Over());
    SDL_SetTextureScaleMode(texture.get(), pool.freshScaling);
}

TargetTexture& TargetTexture::operator=(TargetTexture&& other) noexcept {
    if (this != &other) {
        Release();
        renderer = std::exchange(other.renderer, nullptr);
        pool = std::exchange(other.pool, nullptr);
        extent = other.extent;
        texture = std::move(other.texture);
    }
    return *this;
}

void TargetTexture::Release() {
    if (!texture) return;
    if (pool)
        pool->spares.push_back({extent, std::move(texture)});
    else
        Destroy(renderer, std::move(texture));
}

void TargetTexture::Destroy(SDL_Renderer* renderer, GpuTexture texture) {
    SDL_RendererInfo info;
    using Attach = void(GLenum, GLenum, GLenum, GLuint, GLint);
    const auto attach = reinterpret_cast<Attach*>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
    if (attach && SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengl")) {
        SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
        // Drawing into it binds its framebuffer, with it attached, after what was queued is carried out.
        if (SDL_SetRenderTarget(renderer, texture.get()) == 0) {
            attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
            SDL_SetRenderTarget(renderer, previous == texture.get() ? nullptr : previous);
        }
    }
    texture.reset();
}

void TargetPool::LetGo() {
    for (Spare& spare : spares) TargetTexture::Destroy(renderer, std::move(spare.texture));
    spares.clear();
    lists.TakeUpLetGo(false);
}

}
