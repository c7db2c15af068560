/*
 * Draws the outline first, as a wider stroke, and then the line over its middle, both through the
 * same points.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/stroke.h"

namespace Engine {

void LineRenderer::Draw(DrawList& list) const {
    if (points.empty()) return;
    // The rim adds to both sides: width 0.1 with outlineWidth 0.02 makes a stroke 0.14 wide.
    if (outlineWidth > 0) DrawStroke(list, width + 2 * outlineWidth, outlineColor);
    DrawStroke(list, width, color);
}

void LineRenderer::DrawStroke(DrawList& list, float strokeWidth, Color strokeColor) const {
    std::vector<StrokePoint> stroke;
    for (Vec3 point : points) stroke.push_back({worldSpace ? point : node().ToWorld(point), strokeWidth, strokeColor});
    // Draw returns early when there are no points, so there is a front to repeat.
    if (closed) stroke.push_back(stroke.front());
    AddStroke(list, stroke);
}

void LineRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("points", points);
    field("worldSpace", worldSpace);
    field("closed", closed);
    field("width", width);
    field("color", color);
    field("outlineWidth", outlineWidth);
    field("outlineColor", outlineColor);
}

}
