/*
 * Draws a sprite at its own size or, when a size is set, sliced or tiled to fill that size.
 */
#include "engine/graphics/sprite_renderer.h"

namespace Engine {

Rect SpriteRenderer::unflippedBounds() const {
    if (!sprite) return {};
    // The pivot keeps its proportion: 0.25 across a width of 4 starts the rectangle at -1.
    return size ? Rect::At(-sprite->pivot() * *size, *size) : sprite->bounds();
}

Matrix SpriteRenderer::Flipped(Matrix matrix) const {
    // Negating an axis of the matrix mirrors the sprite about its pivot, before the node's own
    // turn and scale apply.
    if (flipX) matrix[0] *= -1;
    if (flipY) matrix[1] *= -1;
    return matrix;
}

Rect SpriteRenderer::localBounds() const {
    return unflippedBounds().Transformed(Flipped(Matrix(1)));
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    const Matrix toWorld = Flipped(node().matrix());
    if (!size)
        list.AddSprite(*sprite, toWorld, color, blend);
    else if (fill == Fill::Sliced)
        list.AddSlicedSprite(*sprite, toWorld, unflippedBounds(), 1, color, blend);
    else
        list.AddTiledSprite(*sprite, toWorld, unflippedBounds(), 1, color, blend);
}

void SpriteRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("sprite", sprite);
    field("color", color);
    field("flipX", flipX);
    field("flipY", flipY);
    field("blend", blend);
    field("size", size);
    field("fill", fill);
}

}
