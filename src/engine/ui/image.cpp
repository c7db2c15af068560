/*
 * Draws a sprite or a plain colour in the first way that applies: partly filled, plain, tiled,
 * sliced or stretched. A partial fill is an outline in the unit square that `Draw` maps onto both
 * the rectangle and the sprite's texture coordinates, so the picture is cut off rather than
 * squeezed. `drawnRect` settles beforehand where the whole picture would lie.
 */
#include "engine/ui/image.h"

namespace Engine {

namespace {

Vec2 BorderSize(const Sprite& sprite) {
    const Sprite::Border& border = sprite.border();
    return Vec2(border.left + border.right, border.top + border.bottom) * Sprite::artPixelsPerUnit;
}

std::vector<Vec2> Corners(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

/// The part of the unit square between two angles, seen from its centre.
std::vector<Vec2> Sector(float from, float to) {
    // Dividing by the larger component carries the direction out to the square's edge: 0 degrees
    // gives (1, 0.5) and 45 degrees gives (1, 1).
    const auto onRim = [](float degrees) {
        const Vec2 direction = Rotated({1, 0}, degrees);
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> fan{Vec2(0.5f), onRim(from)};
    // The square's corners lie at 45 degrees and every 90 after, and the fan would cut them off if
    // they were left out. From 0 to 180 it adds those at 45 and 135.
    for (float corner = 45 + 90 * std::ceil((from - 45) / 90); corner < to; corner += 90) fan.push_back(onRim(corner));
    fan.push_back(onRim(to));
    return fan;
}

}

void Image::SetNativeSize() {
    if (!sprite) return;
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched one.
    rectTransform().SetAnchorMax(rectTransform().anchorMin());
    rectTransform().SetSizeDelta(sprite->nativeSize());
}

Vec2 Image::preferredSize() const {
    if (!sprite) return Vec2(0);
    const Vec2 border = BorderSize(*sprite);
    // A sprite with a border asks only for room for its borders, since slicing can stretch the
    // rest.
    return border == Vec2(0) ? sprite->nativeSize() : border * borderScale;
}

void Image::Draw(DrawList& list, const Matrix& toWorld, Color shade) const {
    const Rect rect = drawnRect();
    if (rect.isEmpty()) return;

    // A full amount goes on to the ordinary ways of drawing below, and an empty one draws nothing.
    if (fill != Fill::None && fillAmount < 1) {
        if (fillAmount <= 0) return;
        const Rect uv = sprite ? sprite->uv() : Rect{};
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (Vec2 point : FilledPart())
            vertices.push_back({rect.min + point * rect.size(), uv.min + point * uv.size(), shade});
        // Four points give the triangles 0 1 2 and 0 2 3. The outlines are convex or seen from
        // their first point, so a fan covers them.
        for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
        list.AddTriangles(sprite ? sprite->texture().get() : nullptr, toWorld, vertices, indices);
    } else if (!sprite) {
        list.AddQuad(nullptr, toWorld, rect, {}, shade);
    } else if (tileScale > 0) {
        list.AddTiledSprite(*sprite, toWorld, rect, tileScale * Sprite::artPixelsPerUnit, shade);
    } else if (fill == Fill::None && BorderSize(*sprite) != Vec2(0)) {
        // Only without a fill: a partial one stretches the sprite, which would change its look on
        // reaching the full amount if it were then sliced.
        list.AddSlicedSprite(*sprite, toWorld, rect, borderScale * Sprite::artPixelsPerUnit, shade);
    } else {
        list.AddSprite(*sprite, toWorld, rect, shade);
    }
}

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", sprite);
    field("preserveAspect", preserveAspect);
    field("borderScale", borderScale);
    field("tileScale", tileScale);
    field("fill", fill);
    field("fillAmount", fillAmount);
    field("fillStartAngle", fillStartAngle);
}

void Image::OnAttached() {
    RectTransform& rect = rectTransform();
    // A size or stretch that the content has set is kept.
    if (sprite && !rect.hasOwnSize() && !rect.isStretched()) rect.SetSizeDelta(sprite->nativeSize());
}

Rect Image::drawnRect() const {
    const Rect rect = rectTransform().rect();
    if (!preserveAspect || !sprite) return rect;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has ratios of 4 and 2; the smaller makes
    // it 100 by 100.
    const Vec2 room = rect.size() / sprite->nativeSize();
    const Vec2 size = sprite->nativeSize() * std::min(room.x, room.y);
    // The pivot stays at the origin, so it also decides on which side the spare room is left.
    return Rect::At(-rectTransform().pivot() * size, size);
}

std::vector<Vec2> Image::FilledPart() const {
    const float sweep = 360 * fillAmount;
    switch (fill) {
    case Fill::Leftwards: return Corners({1 - fillAmount, 0}, {1, 1});
    case Fill::Upwards: return Corners({0, 0}, {1, fillAmount});
    case Fill::Downwards: return Corners({0, 1 - fillAmount}, {1, 1});
    // `Sector` needs its angles in rising order, so a clockwise fill starts from its far end: from
    // 90 with an amount of 0.25 it covers 0 to 90, the upper right quarter.
    case Fill::Clockwise: return Sector(fillStartAngle - sweep, fillStartAngle);
    case Fill::Anticlockwise: return Sector(fillStartAngle, fillStartAngle + sweep);
    // This is the rightward fill; `Draw` does not ask for a part when there is no fill.
    default: return Corners({0, 0}, {fillAmount, 1});
    }
}

}
