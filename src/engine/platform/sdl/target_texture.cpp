#include "engine/platform/sdl/target_texture.h"

#include <SDL_opengl.h>
#include <string_view>
#include <utility>

namespace Engine::Sdl {

TargetTexture::TargetTexture(SDL_Renderer* renderer, Size size)
    : renderer(renderer), texture(CreateTexture(renderer, size, SDL_TEXTUREACCESS_TARGET)) {}

TargetTexture& TargetTexture::operator=(TargetTexture&& other) noexcept {
    if (this != &other) {
        Release();
        renderer = std::exchange(other.renderer, nullptr);
        texture = std::move(other.texture);
    }
    return *this;
}

void TargetTexture::Release() {
    if (!texture) return;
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

}
