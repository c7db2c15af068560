/*
 * Works out how many screen pixels a canvas unit takes by comparing the screen with a reference
 * size. Each setter stores its value and has the canvas on the same node fit again.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace Engine {

void CanvasScaler::SetMode(Mode mode) {
    mode_ = mode;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    Refit();
}

void CanvasScaler::SetMatch(float match) {
    match_ = match;
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    // The reference counts as at least 1 each way, so a zero never divides. With 800 by 600 on a
    // 1600 by 600 screen the ratios are 2 and 1: Expand gives 1, Shrink 2, and Match at 0.5 about
    // 1.41.
    const Vec2 ratio = screen / glm::max(referenceResolution_, 1.f);
    if (mode_ == Mode::Expand) return std::min(ratio.x, ratio.y);
    if (mode_ == Mode::Shrink) return std::max(ratio.x, ratio.y);
    // Blended as logarithms, so that twice the width and half the height cancel out.
    if (mode_ == Mode::Match) return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), match_));
    return 1;
}

void CanvasScaler::Describe(Fields& field) {
    field("mode", mode_);
    field("referenceResolution", referenceResolution_);
    field("match", match_);
}

void CanvasScaler::Refit() {
    if (const Ref<Canvas> canvas = node().Get<Canvas>()) canvas->Fit();
}

}
