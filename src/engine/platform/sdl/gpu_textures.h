#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opacity_grid.h"
#include "engine/graphics/texture.h"

#include <SDL.h>
#include <map>
#include <vector>

namespace Engine::Sdl {

/// Destroys the texture, and notes what it took, for `WorkLists`.
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using GpuTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// Lays colours that have alpha multiplied in over what is there. Filtering such colours leaves no dark fringes.
SDL_BlendMode Over();

/// Throws when the GPU refuses. Where textures have been let go of, the driver frees them first, so that the new one
/// takes their room rather than standing beside them.
GpuTexture CreateTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access);

/// Without a GPU, the driver frees a texture let go of only as it takes up again each list of work that drew with it
/// or into it, and it takes up its idle lists lowest first: those that a burst of pictures drawn in one frame used may
/// hold what they drew with for seconds. A small target of its own, cleared in a few lists of work in a row, each sent
/// off before the next begins, has it take them up while the ones before are still being drawn. Only where a texture
/// has been let go of since the last time: a texture taken again for a picture is not let go of.
class WorkLists {
public:
    explicit WorkLists(SDL_Renderer* renderer);
    WorkLists(const WorkLists&) = delete;
    WorkLists& operator=(const WorkLists&) = delete;
    ~WorkLists();

    /// Has the driver free what its idle lists of work hold of the textures let go of since the last time, if any;
    /// before a texture is made, also of those that the list of a frame still being drawn held the last time, and the
    /// heap gives its free pages back as well. What is being drawn into, with its viewport and clip, stays as it was.
    void TakeUpLetGo(bool beforeMaking);
    /// The same whether or not anything was let go of.
    void TakeUp();
    /// The one made for the renderer, if any.
    static WorkLists* Of(SDL_Renderer* renderer);

private:
    SDL_Renderer* renderer;
    GpuTexture small;
};

/// The GPU's copies of the engine's textures.
class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer) : renderer(renderer) {}

    /// Uploads the texture if it is new or has changed. Null, and logged once, when that fails.
    /// `shrinkage` is the most texture pixels, lengthwise, that will fall on one of the screen, and `leastShrinkage`
    /// the fewest.
    SDL_Texture* Get(const Texture& texture, float shrinkage, float leastShrinkage);
    /// A run of a batch's triangles drawn from one texture, whose coordinates become `uv * uvScale + uvOffset` there.
    struct Run {
        std::size_t begin = 0, end = 0; ///< Indices into the batch's.
        SDL_Texture* texture = nullptr; ///< Null where the GPU refused.
        Vec2 uvScale{1}, uvOffset{0};
        /// Filtered among its reductions, and so to be sampled only as it is.
        bool reduced = false;
    };
    /// The textures that draw the batch's triangles from `first` to `end`, uploaded if need be: a sprite drawn larger
    /// than the rest of its atlas page needs is drawn from a texture of its own, at the scale it needs, so that the
    /// page stays small. Each run holds whole triangles, in order; what it returns lasts until the next call.
    const std::vector<Run>& Plan(const DrawList::Command& batch, std::size_t first, std::size_t end);
    /// Whether drawing `uv` of the texture, as it was last got, puts down nothing but opaque pixels: every pixel that
    /// its filtering reaches is opaque. False for a texture not got yet.
    bool IsOpaque(const Texture& texture, const Rect& uv) const;
    /// A large part of `uv`, perhaps the largest, that drawing puts down as nothing but opaque pixels, as `IsOpaque`
    /// would have it; empty where there is none.
    Rect OpaquePart(const Texture& texture, const Rect& uv) const;
    /// Moves whenever a copy of the texture is sent again or another copy comes to draw what one drew, so that a
    /// picture made from them is known to be out of date; not when a copy is first sent, for what nothing drew before.
    std::uint32_t Changes(const Texture& texture) const;
    /// Whether some of the batch's triangles may be drawn among reductions from the copies as they are, where then each
    /// of them is drawn as those it is drawn with together want. Elsewhere a triangle looks the same whatever else of
    /// the batch is drawn with it. True while a copy that draws them is not sent yet.
    bool MayReduce(const DrawList::Command& batch) const;
    /// Brings the GPU's copies of the textures drawn lately up to date, and now and then gives the heap's free pages
    /// back to the system.
    void UploadResident();
    /// Lets go of the copies of textures that are gone or have not been drawn for a while.
    void DropUnused();
    /// What the copies take on the GPU, in bytes.
    std::size_t BytesKept() const;

private:
    /// Pixels of a texture on the GPU: the whole of it, or one sprite's part of it.
    struct Kept {
        GpuTexture texture;
        Size size{0};
        int revision = -1;
        /// Its size on the GPU for each pixel of the texture: atlas pages drawn small are kept small.
        float scale = 1;
        bool usesReductions = false;
        /// Its mipmaps are made and up to date.
        bool hasReductions = false;
        /// It has been drawn small, and so is sent with its mipmaps.
        bool wantsReductions = false;
        /// The part that it holds of the pixels the whole texture would have at its scale, from the bottom left.
        SDL_Rect window{0, 0, 0, 0};
        Size grid{0};      ///< The size of the whole texture at its scale.
        bool sent = false; ///< Once, so that sending it again is a change.
    };
    /// A sprite drawn larger than the rest of its page needs, kept apart.
    struct Part : Kept {
        std::size_t index = 0; ///< Among the page's parts.
        /// Its margins have had room for reductions' filtering, and keep it.
        bool wideMargins = false;
    };
    struct Copy : Kept {
        Ref<const Texture> source;
        /// Of the pixels as uploaded, at their full size.
        OpacityGrid opacity;
        /// For each of an atlas page's parts, the scale it has been drawn at, at most; 0 while it has not been drawn.
        std::vector<float> partScales;
        /// The scale that the page is kept at, for all parts that need no more; 0 while none needs it.
        float pageScale = 0;
        std::vector<Part> apart;
        /// The opaque parts found lately, for each part of the texture asked of.
        mutable std::vector<std::pair<Rect, Rect>> opaqueParts;
        std::uint32_t changed = 0; ///< What `changes` stood at when it last changed.
    };

    Copy* Find(const Texture& texture);
    const Copy* Find(const Texture& texture) const;
    Copy& UpToDate(const Texture& texture, float scale);
    void Upload(const Texture& texture, Copy& copy);
    /// Sends the part of the texture that `kept.window` names, at `kept.scale`; reads the whole of it into `opacity`
    /// if that is given.
    bool Send(const Texture& texture, Kept& kept, OpacityGrid* opacity);
    /// The scale to keep the page at, for the scales that its parts have been drawn at: those that need more are kept
    /// apart.
    void Decide(const Texture& texture, Copy& copy);
    /// The part's own texture, at least at `scale`, with reductions if `shrinkage` asks for them. Null if refused.
    Part* PartUpToDate(const Texture& texture, Copy& copy, std::size_t part, float scale, float shrinkage);
    void SendPart(const Texture& texture, Copy& copy, Part& part);
    /// The page at `scale` or larger, as `Get` does.
    SDL_Texture* GetAt(const Texture& texture, float shrinkage, float scale);
    /// Switches filtering among the reductions on or off, making them first if need be.
    void UseReductions(Kept& kept, bool needed);
    /// The part that holds the triangle's texture coordinates, if any.
    std::optional<std::size_t> PartOf(const Texture& texture, Vec2 uv, std::size_t& hint) const;
    /// What draws the texture's pixels within `uv`: the page, or the part's own texture; null if neither is sent.
    const Kept* DrawnBy(const Texture& texture, const Copy& copy, const Rect& uv) const;
    Rect FindOpaquePart(const Copy& copy, const Kept& kept, const Texture& texture, const Rect& uv) const;

    SDL_Renderer* renderer;
    std::map<Handle, Copy> copies;
    /// Counts every change to any copy, so that a copy dropped and made again never returns to what it was.
    std::uint32_t changes = 0;
    std::vector<Run> runs;
    /// For each triangle being planned: the most and fewest texture pixels on one of the screen, and its part, if any.
    struct Triangle {
        float most, least;
        std::size_t part;
    };
    std::vector<Triangle> triangles;
    int framesSinceTrim = 0;
};

}
