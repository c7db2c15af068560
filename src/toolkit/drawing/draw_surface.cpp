#include "toolkit/drawing/draw_surface.h"

namespace Orbek {

void DrawSurface::Prepare(const Engine::SpriteRenderer& picture, Engine::SpriteRenderer& result, float alpha) {
    const Engine::Sprite& sprite = *picture.sprite;
    source = sprite.CopyPixels();
    inkedCount =
        static_cast<int>(std::ranges::count_if(source.pixels(), [](Engine::Pixel each) { return each.a > 0; }));
    pixelUnit = Vec2(picture.node().localScale()) * (Vec2(source.size()) / sprite.bounds().size());
    copy = std::make_shared<Engine::Texture>(source);

    result.sprite = std::make_shared<Engine::Sprite>(copy, sprite.pivot(), sprite.pixelsPerUnit());
    result.color = picture.color.WithAlpha(alpha);
    result.sortingLayer = picture.sortingLayer;
    result.sortingOrder = picture.sortingOrder;
}

std::optional<glm::ivec2> DrawSurface::TexelAt(Vec2 point, const Node& node) const {
    const Vec2 exact = Vec2(node.ToLocal(Vec3(point, 0))) * pixelUnit;
    const glm::ivec2 texel(Engine::RoundToInt(exact.x), Engine::RoundToInt(exact.y));
    if (texel.x < 0 || texel.y < 0 || texel.x > source.width() || texel.y > source.height()) return std::nullopt;
    return texel;
}

}
