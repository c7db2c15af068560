#include "engine/platform/sdl/gpu_textures.h"

#include "engine/core/log.h"
#include "engine/graphics/png_rows.h"

#include <SDL_opengl.h>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <array>
#include <functional>
#include <optional>
#include <string_view>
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
constexpr std::size_t noPart = std::size_t(-1);
/// The driver frees what it held for textures let go of, and for the frames it has drawn, into the heap, which keeps
/// the pages given back to it until asked: without a GPU, some megabytes, the most after heavy frames.
constexpr int framesBetweenTrims = 60;
/// Lists of work taken up for each time that textures are let go of: about as many as a frame that draws a few pictures
/// in a row has the driver keep. Each list that it has to make for them anew holds 1.6 MB for good.
constexpr int listsTakenUp = 4;

/// What the textures let go of since the lists were last taken up took, in bytes. The driver's lists are its own, not
/// a renderer's.
std::size_t bytesLetGo = 0;
/// Those taken up for between frames, which the list of the frame before, still being drawn, may hold yet.
std::size_t bytesMaybeHeld = 0;

std::vector<WorkLists*>& AllWorkLists() {
    static std::vector<WorkLists*> all;
    return all;
}

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengl");
}

void GiveHeapBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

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
    /// `next` fills the next row of the source, from the top. Only the columns from `left` to `right` of the result
    /// are made.
    Reducer(Size from, Size to, std::function<void(std::span<Pixel>)> next, int left, int right)
        : from(from), across(Columns(TapsFor(from.x, to.x), left, right)), up(TapsFor(from.y, to.y)),
          next(std::move(next)), source(std::size_t(from.x)), unread(from.y - 1) {}

    /// Row `y` of the result, counted from the bottom; rows must be asked for from the top down.
    void Row(int y, std::span<Pixel> row) {
        const Taps& tap = up[std::size_t(y)];
        const auto &a = Line(tap.first), &b = Line(tap.first + 1), &c = Line(tap.first + 2);
        for (std::size_t x = 0; x < across.size(); ++x) {
            const glm::vec4 pixel = glm::clamp(
                glm::round(a[x] * tap.weights[0] + b[x] * tap.weights[1] + c[x] * tap.weights[2]), 0.f, 255.f);
            row[x] = {std::uint8_t(pixel.r), std::uint8_t(pixel.g), std::uint8_t(pixel.b), std::uint8_t(pixel.a)};
        }
    }

private:
    static std::vector<Taps> Columns(std::vector<Taps> taps, int left, int right) {
        taps.erase(taps.begin() + right, taps.end());
        taps.erase(taps.begin(), taps.begin() + left);
        return taps;
    }

    /// Source row `y`, from the bottom, already shrunk across. Reading goes down to it: a result row reads three
    /// neighbouring rows, and the next one lower down, so the last four read are enough.
    const std::vector<glm::vec4>& Line(int y) {
        y = std::min(y, from.y - 1);
        for (; unread >= y; --unread) {
            next(source);
            std::vector<glm::vec4>& made = lines[std::size_t(unread) % lines.size()];
            made.resize(across.size());
            const auto at = [&](int x) {
                const Pixel pixel = source[std::min<std::size_t>(std::size_t(x), source.size() - 1)];
                return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
            };
            for (std::size_t x = 0; x < across.size(); ++x) {
                const Taps& tap = across[x];
                made[x] = at(tap.first) * tap.weights[0] + at(tap.first + 1) * tap.weights[1] +
                          at(tap.first + 2) * tap.weights[2];
            }
        }
        return lines[std::size_t(y) % lines.size()];
    }

    Size from;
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
        image(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        image(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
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

void TextureDeleter::operator()(SDL_Texture* texture) const {
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0)
        bytesLetGo += std::size_t(width) * std::size_t(height) * sizeof(Pixel);
    SDL_DestroyTexture(texture);
}

GpuTexture CreateTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access) {
    if (WorkLists* const lists = WorkLists::Of(renderer)) lists->TakeUpLetGo(true);
    GpuTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture) throw std::runtime_error(fmt::format("No texture of {} x {}: {}", size.x, size.y, SDL_GetError()));
    WithGlTexture(renderer, texture.get(), [size](auto) {
        const auto image = FindGl<decltype(glTexImage2D)>("glTexImage2D");
        if (image) image(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    });
    SDL_SetTextureBlendMode(texture.get(), Over());
    return texture;
}

WorkLists::WorkLists(SDL_Renderer* renderer) : renderer(renderer) {
    AllWorkLists().push_back(this);
}

WorkLists::~WorkLists() {
    std::erase(AllWorkLists(), this);
}

WorkLists* WorkLists::Of(SDL_Renderer* renderer) {
    const auto& all = AllWorkLists();
    const auto found = std::ranges::find(all, renderer, &WorkLists::renderer);
    return found == all.end() ? nullptr : *found;
}

void WorkLists::TakeUpLetGo(bool beforeMaking) {
    if (bytesLetGo == 0 && (!beforeMaking || bytesMaybeHeld == 0)) return;
    bytesMaybeHeld = beforeMaking ? 0 : bytesMaybeHeld + bytesLetGo;
    bytesLetGo = 0;
    TakeUp();
    if (beforeMaking) GiveHeapBack();
}

void WorkLists::TakeUp() {
    const auto flush = FindGl<void()>("glFlush");
    if (!flush || !IsOpenGl(renderer)) return;
    if (!small) small.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1));
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    SDL_Rect view, clip;
    SDL_RenderGetViewport(renderer, &view);
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (!small || SDL_SetRenderTarget(renderer, small.get()) != 0) return;
    // A clear begins a list of work, and the flush sends it off.
    for (int i = 0; i < listsTakenUp; ++i) {
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
        flush();
    }
    // Off the framebuffer that SDL shares among targets of its size, which would hold it as the last drawn into.
    using Attach = void(GLenum, GLenum, GLenum, GLuint, GLint);
    if (const auto attach = FindGl<Attach>("glFramebufferTexture2DEXT"))
        attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetViewport(renderer, &view);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

SDL_Texture* GpuTextures::Get(const Texture& texture, float shrinkage, float leastShrinkage) {
    return GetAt(texture, shrinkage, texture.hasReductions() ? ScaleFor(leastShrinkage) : 1);
}

SDL_Texture* GpuTextures::GetAt(const Texture& texture, float shrinkage, float wanted) {
    Copy* known = Find(texture);
    const float scale = known && known->texture ? std::max(known->scale, wanted) : wanted;
    // Without a GPU, merely having mipmaps switched on makes large scenery a third dearer to draw.
    const bool needed = texture.hasReductions() && shrinkage * scale > std::exp2(-sharpness);
    // An atlas page drawn larger than it is kept is sent again, at the scale that it needs now, and one first drawn
    // small is sent again with room for its reductions.
    if (known && known->texture && (scale > known->scale || (needed && !known->hasReductions))) known->revision = -1;
    Copy& copy = copies[texture.handle()];
    copy.wantsReductions = copy.wantsReductions || needed;
    UpToDate(texture, scale);
    UseReductions(copy, needed);
    return copy.texture.get();
}

void GpuTextures::UseReductions(Kept& kept, bool needed) {
    if (!kept.texture || needed == kept.usesReductions) return;
    kept.usesReductions = needed;
    if (needed && !kept.hasReductions) {
        AddReductions(renderer, kept.texture.get());
        kept.hasReductions = true;
    }
    Sdl::UseReductions(renderer, kept.texture.get(), needed);
}

const std::vector<GpuTextures::Run>& GpuTextures::Plan(const DrawList::Command& batch, std::size_t first,
                                                       std::size_t end) {
    runs.clear();
    if (!batch.texture) {
        runs.push_back({first, end, nullptr});
        return runs;
    }
    const Texture& texture = *batch.texture;
    const bool inParts = texture.hasReductions() && !texture.parts().empty();
    const Vec2 textureSize = texture.size();
    triangles.clear();
    float most = 0, least = 1e30f;
    std::size_t hint = 0;
    for (std::size_t i = first; i + 2 < end; i += 3) {
        Triangle triangle{0, 1e30f, noPart};
        Vec2 middle(0);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const DrawList::Point& from = batch.points[batch.indices[i + corner]];
            const DrawList::Point& to = batch.points[batch.indices[i + (corner + 1) % 3]];
            const float onScreen = glm::distance(from.position, to.position);
            const float inTexture = glm::length((to.uv - from.uv) * textureSize);
            if (onScreen > 0) triangle.most = std::max(triangle.most, inTexture / onScreen);
            // A side along which the texture does not change says nothing of its detail.
            if (onScreen > 0 && inTexture > 0) triangle.least = std::min(triangle.least, inTexture / onScreen);
            middle += from.uv / 3.f;
        }
        if (inParts) triangle.part = PartOf(texture, middle, hint).value_or(noPart);
        most = std::max(most, triangle.most);
        least = std::min(least, triangle.least);
        triangles.push_back(triangle);
    }
    if (!inParts) {
        SDL_Texture* got = Get(texture, most, least);
        const Copy* copy = Find(texture);
        runs.push_back({.begin = first, .end = end, .texture = got, .reduced = copy && copy->usesReductions});
        return runs;
    }

    Copy& copy = copies[texture.handle()];
    copy.source = &texture;
    copy.partScales.resize(texture.parts().size());
    bool changed = false;
    std::vector<std::size_t> grownOnPage;
    for (const Triangle& triangle : triangles) {
        const float scale = ScaleFor(triangle.least);
        float& known = triangle.part != noPart ? copy.partScales[triangle.part] : copy.pageScale;
        if (scale <= known) continue;
        if (triangle.part != noPart && known > 0 && known <= copy.pageScale) grownOnPage.push_back(triangle.part);
        known = scale;
        changed = true;
    }
    if (changed) {
        Decide(texture, copy);
        // A sprite drawn from the page so far and kept apart now is drawn from another copy.
        if (std::ranges::any_of(grownOnPage, [&](std::size_t part) { return copy.partScales[part] > copy.pageScale; }))
            copy.changed = ++changes;
    }

    const auto apart = [&](const Triangle& triangle) {
        return triangle.part != noPart && copy.partScales[triangle.part] > copy.pageScale;
    };
    const auto keptIn = [&](const Triangle& triangle) { return apart(triangle) ? triangle.part : noPart; };
    // The page, at the scale that the triangles drawn from it need.
    float pageMost = 0;
    bool onPage = false;
    for (const Triangle& triangle : triangles)
        if (!apart(triangle)) pageMost = std::max(pageMost, triangle.most), onPage = true;
    SDL_Texture* page = onPage ? GetAt(texture, pageMost, copy.pageScale) : nullptr;

    for (std::size_t t = 0; t < triangles.size();) {
        const std::size_t part = keptIn(triangles[t]);
        std::size_t next = t + 1;
        float runMost = triangles[t].most;
        while (next < triangles.size() && keptIn(triangles[next]) == part)
            runMost = std::max(runMost, triangles[next++].most);
        Run run{.begin = first + 3 * t, .end = first + 3 * next, .texture = page, .reduced = copy.usesReductions};
        if (part != noPart) {
            const Part* kept = PartUpToDate(texture, copy, part, copy.partScales[part], runMost);
            run.texture = kept ? kept->texture.get() : nullptr;
            run.reduced = kept && kept->usesReductions;
            if (kept) {
                // From the page's coordinates to the window's within the page at the part's scale.
                const Vec2 window(kept->window.w, kept->window.h);
                run.uvScale = Vec2(kept->grid) / window;
                run.uvOffset = -Vec2(kept->window.x, kept->window.y) / window;
            }
        }
        runs.push_back(run);
        t = next;
    }
    return runs;
}

std::optional<std::size_t> GpuTextures::PartOf(const Texture& texture, Vec2 uv, std::size_t& hint) const {
    const std::vector<Rect>& parts = texture.parts();
    const Vec2 at = uv * Vec2(texture.size());
    const auto holds = [&](std::size_t part) {
        const Rect& rect = parts[part];
        return at.x >= rect.min.x && at.y >= rect.min.y && at.x <= rect.max.x && at.y <= rect.max.y;
    };
    if (hint < parts.size() && holds(hint)) return hint;
    for (std::size_t part = 0; part < parts.size(); ++part)
        if (holds(part)) return hint = part;
    return std::nullopt;
}

void GpuTextures::Decide(const Texture& texture, Copy& copy) {
    // The scale for the page that costs least, its parts kept apart at theirs counted in: a part kept apart costs its
    // pixels, and something more for the texture and the draw call of its own.
    constexpr double apartCost = 32 * 1024;
    constexpr std::size_t mostApart = 16;
    const std::vector<Rect>& parts = texture.parts();
    const double pageArea = double(texture.width()) * double(texture.height());
    double least = 1e300;
    float chosen = copy.pageScale;
    for (const float scale : {0.f, scales[0], scales[1], scales[2]}) {
        if (scale < copy.pageScale) continue;
        double cost = 0;
        bool onPage = false;
        std::size_t kept = 0;
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const float needs = copy.partScales[part];
            if (needs == 0) continue;
            if (needs <= scale) {
                onPage = true;
                continue;
            }
            const Vec2 size = parts[part].size() * needs;
            cost += double(size.x) * double(size.y) + apartCost;
            ++kept;
        }
        if (scale == 0 && onPage) continue;
        if (kept > mostApart) continue;
        cost += pageArea * scale * scale;
        if (cost < least) least = cost, chosen = scale;
    }
    copy.pageScale = chosen;
    // What the page now holds at its scale needs no texture of its own.
    if (std::erase_if(copy.apart, [&](const Part& part) { return copy.partScales[part.index] <= copy.pageScale; }) > 0)
        copy.changed = ++changes;
}

GpuTextures::Part* GpuTextures::PartUpToDate(const Texture& texture, Copy& copy, std::size_t index, float scale,
                                             float shrinkage) {
    auto found = std::ranges::find(copy.apart, index, &Part::index);
    if (found == copy.apart.end()) {
        copy.apart.emplace_back().index = index;
        found = copy.apart.end() - 1;
    }
    Part& part = *found;
    const bool needed = shrinkage * scale > std::exp2(-sharpness);
    if (!part.texture || part.revision != texture.revision() || scale > part.scale || (needed && !part.hasReductions)) {
        // A sprite grown in to full size is sent as one first drawn there would be: with room for its reductions only
        // where it is drawn small now, not for the smaller sizes it grew through (a third more of its pixels). Its
        // margins stay as wide as they were, so that it is sampled at the same places.
        const bool grownToFull = part.texture && scale > part.scale && scale == scales[std::size(scales) - 1];
        part.wideMargins = part.wideMargins || part.wantsReductions;
        part.wantsReductions = (grownToFull ? part.usesReductions : part.wantsReductions) || needed;
        part.scale = part.texture ? std::max(part.scale, scale) : scale;
        part.revision = texture.revision();
        Guarded([&] { SendPart(texture, copy, part); });
    }
    UseReductions(part, needed);
    return part.texture ? &part : nullptr;
}

void GpuTextures::SendPart(const Texture& texture, Copy& copy, Part& part) {
    if (std::exchange(part.sent, true)) copy.changed = ++changes;
    part.texture.reset();
    part.usesReductions = part.hasReductions = false;
    const Size from = texture.size();
    if (from.x == 0 || from.y == 0) return;
    part.grid = glm::max(Size(glm::round(Vec2(from) * part.scale)), Size(1));
    // Enough pixels around the part for filtering to read the same as from the whole page at that scale; with
    // reductions, on lines of their smallest pixels, so that they average the same pixels too.
    const bool wide = part.wantsReductions || part.wideMargins;
    const int reach = wide ? int(std::ceil(mipmapReach)) : 2, align = wide ? 4 : 1;
    const Vec2 toGrid = Vec2(part.grid) / Vec2(from);
    const Rect& rect = texture.parts()[part.index];
    const Size low = glm::max((Size(glm::floor(rect.min * toGrid)) - reach) / align * align, Size(0));
    const Size high = glm::min((Size(glm::ceil(rect.max * toGrid)) + reach + align - 1) / align * align, part.grid);
    part.window = {low.x, low.y, high.x - low.x, high.y - low.y};
    part.size = high - low;
    part.texture = CreateTexture(renderer, part.size, SDL_TEXTUREACCESS_STATIC);
    SDL_SetTextureScaleMode(part.texture.get(), SDL_ScaleModeLinear);
    if (part.wantsReductions) MakeRoomForReductions(renderer, part.texture.get(), part.size);
    // The page's opacity is learnt on the way, if the page itself has not been sent.
    const bool learn = copy.opacity.size() != from;
    OpacityGrid opacity(learn ? from : Size(0));
    if (Send(texture, part, learn ? &opacity : nullptr) && learn) copy.opacity = std::move(opacity);
    texture.LetGoOfPixels();
    part.hasReductions = part.wantsReductions;
    if (part.hasReductions) AddReductions(renderer, part.texture.get());
}

std::size_t GpuTextures::BytesKept() const {
    const auto bytes = [](const Kept& kept) {
        if (!kept.texture) return std::size_t(0);
        const std::size_t base = std::size_t(kept.size.x) * std::size_t(kept.size.y) * sizeof(Pixel);
        return kept.hasReductions ? base + base / 4 + base / 16 : base;
    };
    std::size_t total = 0;
    for (const auto& [handle, copy] : copies) {
        total += bytes(copy);
        for (const Part& part : copy.apart) total += bytes(part);
    }
    return total;
}

void GpuTextures::UploadResident() {
    if (++framesSinceTrim >= framesBetweenTrims) {
        framesSinceTrim = 0;
        GiveHeapBack();
    }
    DropUnused();
    // Those not drawn yet are sent when first drawn, at the scale they are drawn at.
    for (const Texture* texture : Texture::All())
        if (texture->isResident())
            if (Copy* copy = Find(*texture); copy && copy->texture) UpToDate(*texture, copy->scale);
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
    if (!copy || copy->opacity.size() != texture.size()) return false;
    const Kept* kept = DrawnBy(texture, *copy, uv);
    if (!kept) return false;
    // The copy's pixels that filtering reads: linear filtering takes each sample's nearest two along each side, and
    // among the reductions a pixel of the smallest spans several.
    const Vec2 size(kept->grid), low = uv.min * size, high = uv.max * size;
    const Vec2 first = kept->usesReductions ? low - mipmapReach : glm::floor(low - 0.5f - 1e-3f);
    const Vec2 end = kept->usesReductions ? high + mipmapReach : glm::floor(high + 0.5f + 1e-3f) + 1.f;
    // Each pixel of a copy kept smaller averages the full-size pixels under it.
    const Vec2 step = Vec2(copy->opacity.size()) / size;
    return copy->opacity.IsOpaque({first * step, end * step});
}

Rect GpuTextures::OpaquePart(const Texture& texture, const Rect& uv) const {
    const Copy* copy = Find(texture);
    if (!copy || copy->opacity.size() != texture.size()) return {};
    // The same sprites are asked of frame after frame; what draws one may since have changed scale or reductions.
    const auto known = std::ranges::find(copy->opaqueParts, uv, &std::pair<Rect, Rect>::first);
    if (known != copy->opaqueParts.end() && (known->second.isEmpty() || IsOpaque(texture, known->second)))
        return known->second;
    if (known != copy->opaqueParts.end()) copy->opaqueParts.erase(known);
    // Until what draws it is on the GPU, its scale is not known, nor is the answer.
    const Kept* kept = DrawnBy(texture, *copy, uv);
    if (!kept) return {};
    if (copy->opaqueParts.size() >= 64) copy->opaqueParts.clear();
    return copy->opaqueParts.emplace_back(uv, FindOpaquePart(*copy, *kept, texture, uv)).second;
}

const GpuTextures::Kept* GpuTextures::DrawnBy(const Texture& texture, const Copy& copy, const Rect& uv) const {
    const Kept* kept = copy.texture && copy.revision == texture.revision() ? &copy : nullptr;
    if (!texture.parts().empty() && texture.hasReductions()) {
        std::size_t hint = 0;
        const std::optional<std::size_t> part = PartOf(texture, uv.center(), hint);
        if (part && *part < copy.partScales.size() && copy.partScales[*part] > copy.pageScale) {
            const auto found = std::ranges::find(copy.apart, *part, &Part::index);
            kept = found != copy.apart.end() && found->texture && found->revision == texture.revision() ? &*found
                                                                                                        : nullptr;
        }
    }
    return kept;
}

Rect GpuTextures::FindOpaquePart(const Copy& copy, const Kept& kept, const Texture& texture, const Rect& uv) const {
    // Filtering reads as far beyond a sample, in the pixels of what draws it: the cells are sought that far beyond
    // `uv`, where a sprite's padding may be opaque too, and the part is held in from them by as much.
    const Vec2 grid(copy.opacity.size()), size(glm::max(kept.grid, Size(1))), step = grid / size;
    const float reach = kept.usesReductions ? mipmapReach : 1.5f;
    const Rect cells = copy.opacity.LargestOpaque({uv.min * grid - reach * step, uv.max * grid + reach * step});
    if (cells.isEmpty()) return {};
    Rect part = Rect{(cells.min / step + reach) / size, (cells.max / step - reach) / size}.Intersection(uv);
    if (part.isEmpty() || !IsOpaque(texture, part)) return {};
    // The cells are coarse: where a side reaches out to the edge of `uv` as it is, sprites laid side by side can
    // hide what lies under the line between them.
    const std::array<std::pair<float*, float>, 4> sides{
        {{&part.min.x, uv.min.x}, {&part.min.y, uv.min.y}, {&part.max.x, uv.max.x}, {&part.max.y, uv.max.y}}};
    for (const auto& [side, edge] : sides)
        if (const float was = std::exchange(*side, edge); !IsOpaque(texture, part)) *side = was;
    return part;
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

std::uint32_t GpuTextures::Changes(const Texture& texture) const {
    const Copy* copy = Find(texture);
    return copy ? copy->changed : 0;
}

bool GpuTextures::MayReduce(const DrawList::Command& batch) const {
    if (batch.kind != DrawList::Command::Kind::Triangles || !batch.texture) return false;
    const Texture& texture = *batch.texture;
    if (!texture.hasReductions()) return false;
    const Copy* copy = Find(texture);
    if (!copy) return true;
    const bool inParts = !texture.parts().empty() && copy->partScales.size() == texture.parts().size();
    const Vec2 textureSize = texture.size();
    std::size_t hint = 0;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        // As `Plan` and `GetAt` or `PartUpToDate` weigh it.
        float most = 0;
        Vec2 middle(0);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const DrawList::Point& from = batch.points[batch.indices[i + corner]];
            const DrawList::Point& to = batch.points[batch.indices[i + (corner + 1) % 3]];
            const float onScreen = glm::distance(from.position, to.position);
            if (onScreen > 0) most = std::max(most, glm::length((to.uv - from.uv) * textureSize) / onScreen);
            middle += from.uv / 3.f;
        }
        const std::optional<std::size_t> part = inParts ? PartOf(texture, middle, hint) : std::nullopt;
        float scale = 0;
        if (part && copy->partScales[*part] > copy->pageScale) {
            const auto apart = std::ranges::find(copy->apart, *part, &Part::index);
            if (apart == copy->apart.end() || !apart->texture) return true;
            scale = copy->partScales[*part];
        } else {
            if (!copy->texture) return true;
            scale = std::max(copy->scale, copy->pageScale);
        }
        if (most * scale > std::exp2(-sharpness)) return true;
    }
    return false;
}

void GpuTextures::DropUnused() {
    std::erase_if(copies, [](const auto& entry) {
        const Ref<const Texture>& texture = entry.second.source;
        return !texture || !texture->isResident();
    });
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    if (std::exchange(copy.sent, true)) copy.changed = ++changes;
    copy.opacity = {};
    copy.opaqueParts.clear();
    const Size from = texture.size();
    const Size size = glm::max(Size(glm::round(Vec2(from) * copy.scale)), Size(1));
    if (size != copy.size) copy.texture.reset();
    if (from.x == 0 || from.y == 0) return;
    if (!copy.texture) {
        copy.texture = CreateTexture(renderer, size, SDL_TEXTUREACCESS_STATIC);
        copy.size = size;
        copy.usesReductions = copy.hasReductions = false;
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    copy.grid = size;
    copy.window = {0, 0, size.x, size.y};
    if (copy.wantsReductions && !copy.hasReductions) MakeRoomForReductions(renderer, copy.texture.get(), size);
    OpacityGrid opacity(from);
    if (Send(texture, copy, &opacity)) copy.opacity = std::move(opacity);
    texture.LetGoOfPixels();
    // The reductions are made once the texture is drawn small, which many never are.
    copy.hasReductions = copy.wantsReductions;
    if (copy.hasReductions) AddReductions(renderer, copy.texture.get());
}

bool GpuTextures::Send(const Texture& texture, Kept& kept, OpacityGrid* opacity) {
    // A page that is not in memory is read a row at a time, and never lies whole in memory here.
    std::optional<PngRows> rows;
    if (std::optional<std::string> file = texture.ReadFile()) rows = PngRows::Open(std::move(*file));
    std::optional<Bitmap> whole;
    if (!rows) whole = texture.CopyPixels();
    const Size from = rows ? rows->size() : whole->size();
    if (from != texture.size() || from.x == 0 || from.y == 0) return false;
    // The source's rows from the top, with alpha multiplied in.
    int unread = from.y;
    const auto next = [&](std::span<Pixel> row) {
        const int y = --unread;
        if (rows)
            rows->Read(row);
        else
            std::ranges::copy(whole->row(y), row.begin());
        if (opacity) opacity->AddRow(y, row);
        Premultiply(row);
    };
    const SDL_Rect& window = kept.window;
    const Size size(window.w, window.h);
    std::vector<Pixel> source(std::size_t(from.x));
    bool sent = false;
    if (kept.grid == from) {
        sent = SendInBands(kept.texture.get(), size, [&](int y, std::span<Pixel> row) {
            while (unread > window.y + y) next(source);
            std::copy_n(source.begin() + window.x, window.w, row.begin());
        });
    } else {
        Reducer reducer(from, kept.grid, next, window.x, window.x + window.w);
        sent =
            SendInBands(kept.texture.get(), size, [&](int y, std::span<Pixel> row) { reducer.Row(window.y + y, row); });
    }
    // What lies below the window, for the opacity of the whole.
    if (opacity)
        while (unread > 0) next(source);
    return sent;
}

}
