#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/texture.h"

namespace Engine {

class Sprite;

enum class Blend { Normal, Additive };
enum class MaskSide { Inside, Outside };

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// One frame's picture as batches of triangles. Building it needs no window and touches no pixels.
///
/// What is added later lies on top. Each `toWorld` leads from the caller's own coordinates to the world, and the view
/// from there to the screen: pixels from the bottom left. A null texture draws plain colour.
class DrawList {
public:
    /// A vertex on the screen. Its colour has alpha multiplied in, so both blends can share a batch.
    struct Point {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Command {
        enum class Kind { Triangles, BeginMask, BeginMasked, EndMask };

        Kind kind = Kind::Triangles;
        Rect bounds; ///< The part of the screen that it touches.
        Rect clip;
        Ref<const Texture> texture;
        std::vector<Point> points;
        std::vector<int> indices;
        MaskSide side = MaskSide::Inside;
    };

    explicit DrawList(Size screen = Size(0)) { Reset(screen); }

    /// Starts a new, black frame.
    void Reset(Size screen);
    /// Drops what has been added, for a plain colour.
    void Clear(Color color);

    const Matrix& view() const { return view_; }
    /// A camera sets its own; the identity, as at first, draws in screen pixels.
    void SetView(const Matrix& worldToScreen) { view_ = worldToScreen; }

    void AddTriangles(const Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                      std::span<const int> indices, Blend blend = Blend::Normal);
    void AddQuad(const Texture* texture, const Matrix& toWorld, const Rect& rect, const Rect& uv, Color color,
                 Blend blend = Blend::Normal);
    /// The sprite at its own size in world units, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Matrix& toWorld, Color color = Color::white,
                   Blend blend = Blend::Normal);
    /// The sprite stretched over a rectangle.
    void AddSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, Color color,
                   Blend blend = Blend::Normal);
    /// The same, keeping the sprite's border unstretched. `borderScale` is the caller's units for one world unit.
    void AddSlicedSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, float borderScale, Color color,
                         Blend blend = Blend::Normal);
    /// The sprite repeated over a rectangle from its lower left corner, at `tileScale` units for one world unit.
    void AddTiledSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, float tileScale, Color color,
                        Blend blend = Blend::Normal);

    /// Keeps what follows within the upright rectangle round `rect`. Clips nest, and cost next to nothing.
    void PushClip(const Matrix& toWorld, const Rect& rect);
    void PopClip() { clips.pop_back(); }

    /// A mask of any shape, with soft edges; masks nest. The shape itself is not shown: only its alpha counts.
    ///
    ///     list.BeginMask();    ...add the shape...
    ///     list.BeginMasked();  ...add what shows through it...
    ///     list.EndMask();
    void BeginMask();
    void BeginMasked(MaskSide side = MaskSide::Inside);
    void EndMask();

    Size screen() const { return screen_; }
    Color background() const { return background_; }
    std::span<const Command> commands() const { return std::span(commands_).first(used); }
    /// What drawing this would take. Each of a mask's three steps counts as one.
    int drawCalls() const { return static_cast<int>(used); }

private:
    struct OpenMask {
        std::size_t begin = 0;
        std::size_t masked = 0;
    };

    Command& Append(Command::Kind kind, const Rect& bounds);
    Command& BatchFor(const Texture* texture, const Rect& bounds);
    Rect BoundsSince(std::size_t first) const;

    Size screen_{0};
    Color background_;
    Matrix view_{1};
    std::vector<Command> commands_; ///< Those past `used` are kept for their buffers.
    std::size_t used = 0;
    std::vector<Rect> clips;
    std::vector<OpenMask> masks;
    std::vector<Point> placed;
    std::vector<Vertex> meshVertices;
    std::vector<int> meshIndices;
};

}
