#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Shows the graphics below its node only within its rectangle, or within the shape of its node's image if that has a
/// sprite. Touches reach them only within the rectangle.
class Mask final : public Widget {
public:
    /// Whether the node's own graphic is drawn too.
    bool showGraphic = true;

    // For the canvas, which draws the children between the two.
    void Begin(DrawList& list, const Matrix& toWorld) const;
    void End(DrawList& list) const;

    void Describe(Fields& field) override { field("showGraphic", showGraphic); }

private:
    /// Whether a plain clip will do, which is much cheaper to draw.
    bool isUprightBox() const;
};

}
