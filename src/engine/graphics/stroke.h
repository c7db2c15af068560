#pragma once

#include "engine/graphics/draw_list.h"

namespace Engine {

struct StrokePoint {
    Vec2 position{0};
    float width = 0;
    Color color;
};

/// A smooth-edged line through points in the world, with round ends and corners.
void AddStroke(DrawList& list, std::span<const StrokePoint> points, Blend blend = Blend::Normal);

/// The picture that every glow is shaded by: white, with its falloff from the middle to the rim as its alpha.
const Texture& GlowTexture();

/// A disc of light that fades from `color` at its centre to nothing at its rim.
void AddGlow(DrawList& list, Vec2 center, float radius, Color color);

}
