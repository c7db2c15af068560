#include "engine/platform/sdl/gpu_textures.h"

#include "engine/core/log.h"
#include "engine/graphics/png_rows.h"

#include <SDL_opengl.h>
#include <array>
#include <functional>
#include <optional>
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

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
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

/// Shrinks a picture whose rows arrive one at a time from the top, so that it never lies whole in memory. Each pixel
/// of the result is the average of the pixels that it covers, in part or whole.
class Reducer {
public:
    /// `next` fills the next row of the source, from the top.
    Reducer(Size from, Size to, std::function<void(std::span<Pixel>)> next)
        : from(from), to(to), across(TapsFor(from.x, to.x)), up(TapsFor(from.y, to.y)), next(std::move(next)),
          source(std::size_t(from.x)), unread(from.y - 1) {}

    /// Row `y` of the result, counted from the bottom; rows must be asked for from the top down.
    void Row(int y, std::span<Pixel> row) {
        const Taps& tap = up[std::size_t(y)];
        const auto &a = Line(tap.first), &b = Line(tap.first + 1), &c = Line(tap.first + 2);
        for (int x = 0; x < to.x; ++x) {
            const glm::vec4 pixel = glm::clamp(
                glm::round(a[x] * tap.weights[0] + b[x] * tap.weights[1] + c[x] * tap.weights[2]), 0.f, 255.f);
            row[x] = {std::uint8_t(pixel.r), std::uint8_t(pixel.g), std::uint8_t(pixel.b), std::uint8_t(pixel.a)};
        }
    }

private:
    /// Source row `y`, from the bottom, already shrunk across. Reading goes down to it: a result row reads three
    /// neighbouring rows, and the next one lower down, so the last four read are enough.
    const std::vector<glm::vec4>& Line(int y) {
        y = std::min(y, from.y - 1);
        for (; unread >= y; --unread) {
            next(source);
            std::vector<glm::vec4>& made = lines[std::size_t(unread) % lines.size()];
            made.resize(std::size_t(to.x));
            const auto at = [&](int x) {
                const Pixel pixel = source[std::min<std::size_t>(std::size_t(x), source.size() - 1)];
                return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
            };
            for (int x = 0; x < to.x; ++x) {
                const Taps& tap = across[x];
                made[x] = at(tap.first) * tap.weights[0] + at(tap.first + 1) * tap.weights[1] +
                          at(tap.first + 2) * tap.weights[2];
            }
        }
        return lines[std::size_t(y) % lines.size()];
    }

    Size from, to;
    std::vector<Taps> across, up;
    std::function<void(std::span<Pixel>)> next;
    std::vector<Pixel> source;
    std::array<std::vector<glm::vec4>, 4> lines;
    int unread; ///< The highest source row not read yet.
};

/// Fills a texture a band of rows at a time, from the top down, so that no whole copy of its pixels is needed.
/// `fill(y, row)` gives row `y`, counted from the bottom. False if the GPU refused any of it.
bool SendInBands(SDL_Texture* texture, Size size, const std::function<void(int, std::span<Pixel>)>& fill) {
    bool sent = true;
    constexpr int bandRows = 32;
    std::vector<Pixel> band(std::size_t(size.x) * std::size_t(std::min(size.y, bandRows)));
    for (int top = size.y; top > 0; top -= bandRows) {
        const int first = std::max(0, top - bandRows);
        for (int y = top - 1; y >= first; --y)
            fill(y, std::span(band).subspan(std::size_t(y - first) * std::size_t(size.x), std::size_t(size.x)));
        const SDL_Rect area{0, first, size.x, top - first};
        sent = SDL_UpdateTexture(texture, &area, band.data(), size.x * int(sizeof(Pixel))) == 0 && sent;
    }
    return sent;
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

/// Gives the texture storage for its reductions before its pixels are sent. Made later, in place, the storage is
/// made anew beside the old, which for a moment holds the texture twice over.
void MakeRoomForReductions(SDL_Renderer* renderer, SDL_Texture* texture, Size size) {
    WithGlTexture(renderer, texture, [size](auto set) {
        const auto image = FindGl<decltype(glTexImage2D)>("glTexImage2D");
        if (!FindGl<void(GLenum)>("glGenerateMipmap") || !image) return;
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, reductions);
        // A picture of another size lets go of the present storage; then the storage made for the right size has
        // room for the reductions that the texture now asks for.
        image(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        image(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    });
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
    const float wanted = texture.hasReductions() ? ScaleFor(leastShrinkage) : 1;
    const float scale = known ? std::max(known->scale, wanted) : wanted;
    // Without a GPU, merely having mipmaps switched on makes large scenery a third dearer to draw.
    const bool needed = texture.hasReductions() && shrinkage * scale > std::exp2(-sharpness);
    // An atlas page drawn larger than it is kept is sent again, at the scale that it needs now, and one first drawn
    // small is sent again with room for its reductions.
    if (known && known->texture && (scale > known->scale || (needed && !known->hasReductions))) known->revision = -1;
    Copy& copy = copies[texture.handle()];
    copy.wantsReductions = copy.wantsReductions || needed;
    UpToDate(texture, scale);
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
    // A page that is not in memory is read a row at a time, and never lies whole in memory here.
    std::optional<PngRows> rows;
    if (std::optional<std::string> file = texture.ReadFile()) rows = PngRows::Open(std::move(*file));
    std::optional<Bitmap> whole;
    if (!rows) whole = texture.CopyPixels();
    const Size from = rows ? rows->size() : whole->size();
    const Size size = glm::max(Size(glm::round(Vec2(from) * copy.scale)), Size(1));
    if (size != copy.size) copy.texture.reset();
    if (from.x == 0 || from.y == 0) return;
    if (!copy.texture) {
        copy.texture = CreateTexture(renderer, size, SDL_TEXTUREACCESS_STATIC);
        copy.size = size;
        copy.usesReductions = copy.hasReductions = false;
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    if (copy.wantsReductions && !copy.hasReductions) MakeRoomForReductions(renderer, copy.texture.get(), size);
    OpacityGrid opacity(from);
    // The source's rows from the top, with alpha multiplied in.
    int unread = from.y;
    const auto next = [&](std::span<Pixel> row) {
        const int y = --unread;
        if (rows)
            rows->Read(row);
        else
            std::ranges::copy(whole->row(y), row.begin());
        opacity.AddRow(y, row);
        Premultiply(row);
    };
    bool sent = false;
    if (size == from) {
        sent = SendInBands(copy.texture.get(), size, [&](int, std::span<Pixel> row) { next(row); });
    } else {
        Reducer reducer(from, size, next);
        sent = SendInBands(copy.texture.get(), size, [&](int y, std::span<Pixel> row) { reducer.Row(y, row); });
    }
    if (sent) copy.opacity = std::move(opacity);
    whole.reset();
    texture.LetGoOfPixels();
    // The reductions are made once the texture is drawn small, which many never are.
    copy.hasReductions = copy.wantsReductions;
    if (copy.hasReductions) AddReductions(renderer, copy.texture.get());
}

}
