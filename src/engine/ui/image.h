#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite, or without one a plain colour, stretched over the rectangle. A sprite that has a border is sliced.
/// When content gives the rectangle no size, it gets the sprite's.
class Image final : public Graphic {
public:
    /// Which way the shown part grows with `fillAmount`.
    enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

    Asset<Sprite> sprite;
    /// Fits the sprite inside the rectangle without distorting it.
    bool preserveAspect = false;
    /// How large a sliced sprite's border is drawn.
    float borderScale = 1;
    /// Above 0, the sprite is repeated at this scale instead of being stretched.
    float tileScale = 0;

    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Where a radial fill begins, in degrees anticlockwise from the right.
    float fillStartAngle = 90;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    Vec2 preferredSize() const override;
    void Draw(DrawList& list, const Matrix& toWorld, Color shade) const override;
    void Describe(Fields& field) override;

private:
    void OnAttached() override;

    Rect drawnRect() const;
    /// The shown part, as a fan of triangles in the unit square.
    std::vector<Vec2> FilledPart() const;
};

}
