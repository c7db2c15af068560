#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"

namespace Orbek {

/// A writable copy of a picture, laid over it. The picture's pivot must be its lower left corner.
struct DrawSurface {
    /// The picture's own texels, and how many of them are not clear.
    Engine::Bitmap source;
    int inkedCount = 0;
    /// Texels in a unit of the picture's node.
    Vec2 pixelUnit{0};
    std::shared_ptr<Engine::Texture> copy;

    /// Copies the picture, and has `result` show the copy.
    void Prepare(const Engine::SpriteRenderer& picture, Engine::SpriteRenderer& result, float alpha);

    /// False outside the picture.
    bool IsInked(int x, int y) const { return source.GetPixel(x, y).a > 0; }
    /// The texel under a world point, as that node sees it; nothing for a point beyond the picture's edges.
    std::optional<glm::ivec2> TexelAt(Vec2 point, const Node& node) const;
    float Percent(int count) const { return inkedCount > 0 ? float(count) / float(inkedCount) * 100 : 0; }
};

}
