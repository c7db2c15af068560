#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Draws a sprite with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    /// How the sprite fills a `size` other than its own.
    enum class Fill { Sliced, Tiled };

    Asset<Sprite> sprite;
    Color color;
    /// Mirrors the picture about its pivot, and nothing else on or below the node.
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
    /// In the node's units; without one, the sprite's own.
    std::optional<Vec2> size;
    Fill fill = Fill::Sliced;

    /// What it covers in the node's space, and the upright rectangle round that in the world.
    Rect localBounds() const;
    Rect bounds() const { return localBounds().Transformed(node().matrix()); }

    void Draw(DrawList& list) const override;
    void Describe(Fields& field) override;

private:
    Rect unflippedBounds() const;
    Matrix Flipped(Matrix matrix) const;
};

}
