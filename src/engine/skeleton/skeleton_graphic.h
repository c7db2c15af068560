#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A cut-out figure in a canvas, at its size in SVG pixels, with its root on the rectangle's pivot.
class SkeletonGraphic final : public Graphic, public Skeleton {
public:
    SkeletonGraphic();

    void Draw(DrawList& list, const Matrix& toWorld, Color shade) const override;
    void Describe(Fields& field) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

}
