#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// A soft glow round the node that brightens whatever is drawn behind it.
class Light final : public Renderer {
public:
    Color color;
    /// How far it reaches at intensity 1, in world units.
    float range = 2;
    /// A stronger light is brighter and reaches farther.
    float intensity = 1;

    void Draw(DrawList& list) const override;
    void Describe(Fields& field) override;
};

}
