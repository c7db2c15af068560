#pragma once

#include "engine/scene/fields.h"

namespace Engine {

/// Decides how large the units of the canvas on its node are, from the screen size that its layout was made for.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        Expand, ///< The canvas is never smaller than the reference.
        Shrink, ///< It is never larger.
        Match,  ///< It has the reference's width, its height, or something between.
        Pixels  ///< A unit is a screen pixel.
    };

    Mode mode() const { return mode_; }
    void SetMode(Mode mode);
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution);
    /// For `Mode::Match`: 0 or less matches the width, 1 or more the height.
    float match() const { return match_; }
    void SetMatch(float match);

    /// Screen pixels in a unit.
    float ScaleFor(Vec2 screen) const;

    void Describe(Fields& field) override;

private:
    void OnAttached() override { Refit(); }
    void Refit();

    Mode mode_ = Mode::Expand;
    Vec2 referenceResolution_{800, 600};
    float match_ = 0;
};

}
