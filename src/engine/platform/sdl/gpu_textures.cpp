#include "engine/platform/sdl/gpu_textures.h"

#include "engine/core/log.h"

#include <SDL_opengl.h>
#include <array>
#include <utility>

namespace Engine::Sdl {
namespace {

/// Half and quarter size: as far as the padding between an atlas's sprites reaches.
constexpr int reductions = 2;
/// Down to about two thirds of its size a sprite is sharper, and quicker, drawn from the full-size pixels alone.
constexpr float sharpness = -0.65f;
/// How far, in pixels of a copy, filtering among its reductions may read beyond a sample: a pixel and a half of the
/// smallest reduction, and the span by which that pixel's edges may stand off the copy's own.
constexpr float mipmapReach = (1.5f + 1) * (1 << reductions);

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// The scales at which an atlas page may be kept on the GPU, from the smallest: it is kept at the smallest that puts at
/// least one of its pixels on each of the screen's, and again larger if it is drawn larger.
constexpr float scales[] = {0.5f, 2.f / 3, 1};

float ScaleFor(float leastShrinkage) {
    for (const float scale : scales)
        if (scale * leastShrinkage >= 0.99f) return scale;
    return 1;
}

/// For each pixel of a line shrunk to `to` pixels, the first of the `from` pixels that it covers and how much of each
/// of the next three falls within it. At half size or more, a pixel covers at most three.
struct Taps {
    int first;
    std::array<float, 3> weights;
};

std::vector<Taps> TapsFor(int from, int to) {
    const float step = float(from) / float(to);
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        const float begin = float(i) * step, end = begin + step;
        taps[i] = {int(begin), {}};
        for (int at = int(begin), tap = 0; at < from && float(at) < end && tap < 3; ++at, ++tap)
            taps[i].weights[tap] = (std::min(end, float(at + 1)) - std::max(begin, float(at))) / step;
    }
    return taps;
}

/// Each pixel of the result is the average of the pixels that it covers, in part or whole. Alpha is multiplied in.
/// Row by row, so that it takes next to no memory beside the two bitmaps.
Bitmap Reduced(const Bitmap& from, Size size) {
    const std::vector<Taps> across = TapsFor(from.width(), size.x), up = TapsFor(from.height(), size.y);
    const auto at = [](std::span<const Pixel> row, int x) {
        const Pixel pixel = row[std::min<std::size_t>(std::size_t(x), row.size() - 1)];
        return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    };
    // The three source rows that the present result row reads, each already shrunk across.
    std::array<std::vector<glm::vec4>, 3> lines;
    std::array<int, 3> lineRows{-1, -1, -1};
    const auto line = [&](int y) -> const std::vector<glm::vec4>& {
        std::vector<glm::vec4>& made = lines[std::size_t(y) % 3];
        if (std::exchange(lineRows[std::size_t(y) % 3], y) == y) return made;
        made.resize(size.x);
        const std::span<const Pixel> row = from.row(std::min(y, from.height() - 1));
        for (int x = 0; x < size.x; ++x) {
            const Taps& tap = across[x];
            made[x] = at(row, tap.first) * tap.weights[0] + at(row, tap.first + 1) * tap.weights[1] +
                      at(row, tap.first + 2) * tap.weights[2];
        }
        return made;
    };
    Bitmap reduced(size);
    for (int y = 0; y < size.y; ++y) {
        const Taps& tap = up[y];
        const auto &a = line(tap.first), &b = line(tap.first + 1), &c = line(tap.first + 2);
        const std::span<Pixel> row = reduced.row(y);
        for (int x = 0; x < size.x; ++x) {
            const glm::vec4 pixel = glm::clamp(
                glm::round(a[x] * tap.weights[0] + b[x] * tap.weights[1] + c[x] * tap.weights[2]), 0.f, 255.f);
            row[x] = {std::uint8_t(pixel.r), std::uint8_t(pixel.g), std::uint8_t(pixel.b), std::uint8_t(pixel.a)};
        }
    }
    return reduced;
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

SDL_Texture* GpuTextures::Get(const Texture& texture, float shrinkage, float leastShrinkage) {
    Copy* known = Find(texture);
    const float scale = texture.hasReductions() ? ScaleFor(leastShrinkage) : 1;
    // An atlas page drawn larger than it is kept is sent again, at the scale that it needs now.
    if (known && known->texture && scale > known->scale) known->revision = -1;
    Copy& copy = UpToDate(texture, known ? std::max(known->scale, scale) : scale);
    // Without a GPU, merely having mipmaps switched on makes large scenery a third dearer to draw.
    const bool needed = texture.hasReductions() && shrinkage * copy.scale > std::exp2(-sharpness);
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
    // Those not drawn yet are sent when first drawn, at the scale they are drawn at.
    for (const Texture* texture : Texture::All())
        if (texture->isResident())
            if (Copy* copy = Find(*texture)) UpToDate(*texture, copy->scale);
}

GpuTextures::Copy* GpuTextures::Find(const Texture& texture) {
    const auto found = copies.find(texture.handle());
    return found == copies.end() ? nullptr : &found->second;
}

const GpuTextures::Copy* GpuTextures::Find(const Texture& texture) const {
    const auto found = copies.find(texture.handle());
    return found == copies.end() ? nullptr : &found->second;
}

bool GpuTextures::IsOpaque(const Texture& texture, const Rect& uv) const {
    const Copy* copy = Find(texture);
    if (!copy || !copy->texture || copy->revision != texture.revision()) return false;
    // The copy's pixels that filtering reads: linear filtering takes each sample's nearest two along each side, and
    // among the reductions a pixel of the smallest spans several.
    const Vec2 size(copy->size), low = uv.min * size, high = uv.max * size;
    const Vec2 first = copy->usesReductions ? low - mipmapReach : glm::floor(low - 0.5f - 1e-3f);
    const Vec2 end = copy->usesReductions ? high + mipmapReach : glm::floor(high + 0.5f + 1e-3f) + 1.f;
    // Each pixel of a copy kept smaller averages the full-size pixels under it.
    const Vec2 step = Vec2(copy->opacity.size()) / size;
    return copy->opacity.IsOpaque({first * step, end * step});
}

GpuTextures::Copy& GpuTextures::UpToDate(const Texture& texture, float scale) {
    Copy& copy = copies[texture.handle()];
    copy.source = &texture;
    if (copy.revision != texture.revision()) {
        copy.revision = texture.revision();
        copy.scale = scale;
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
    copy.opacity = {};
    Bitmap bitmap = texture.CopyPixels();
    const Size size = glm::max(Size(glm::round(Vec2(bitmap.size()) * copy.scale)), Size(1));
    if (size != copy.size) copy.texture.reset();
    if (bitmap.pixels().empty()) return;
    if (!copy.texture) {
        copy.texture = CreateTexture(renderer, size, SDL_TEXTUREACCESS_STATIC);
        copy.size = size;
        copy.usesReductions = false;
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    OpacityGrid opacity(bitmap);
    Premultiply(bitmap);
    if (size != bitmap.size()) bitmap = Reduced(bitmap, size);
    if (SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.pixels().data(), bitmap.width() * int(sizeof(Pixel))) ==
        0)
        copy.opacity = std::move(opacity);
    // The reductions are made when the texture is first drawn small, which many never are.
    copy.hasReductions = copy.usesReductions;
    if (copy.hasReductions) AddReductions(renderer, copy.texture.get());
}

}
