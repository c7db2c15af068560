#include "engine/graphics/light.h"

#include "engine/graphics/stroke.h"

namespace Engine {

void Light::Draw(DrawList& list) const {
    if (intensity <= 0) return;
    // Brightness levels off, so that a strong light does not burn the picture out.
    const float brightness = intensity / (1 + intensity);
    AddGlow(list, node().position(), range * std::sqrt(intensity), color.WithAlpha(color.a * brightness));
}

void Light::Describe(Fields& field) {
    Renderer::Describe(field);
    field("color", color);
    field("range", range);
    field("intensity", intensity);
}

}
