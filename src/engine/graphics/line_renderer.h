#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// A smooth line through points, with round ends and corners.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the node's space.
    bool worldSpace = true;
    bool closed = false;
    /// In world units, whatever the node's scale.
    float width = 0.1f;
    Color color;
    /// A rim on both sides, beyond the width.
    float outlineWidth = 0;
    Color outlineColor = Color::black;

    void Draw(DrawList& list) const override;
    void Describe(Fields& field) override;

private:
    void DrawStroke(DrawList& list, float strokeWidth, Color strokeColor) const;
};

}
