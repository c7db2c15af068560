/*
 * Fits the scene to the shape of the screen in three separate ways: by scaling listed nodes and
 * rectangles, by choosing a camera size, and by setting a canvas scaler's match. Each is applied
 * when its component is created, from the sizes at that moment, and nothing here follows a later
 * change of the screen. The first two can be called again from outside.
 */
#include "toolkit/widgets/screen_fit.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"

using Engine::Screen;

namespace Orbek {

namespace {

// The band of aspects round 16:10.
constexpr float middleFrom = 1.59f;
constexpr float middleTo = 1.61f;

// The upper limit is applied last and wins if the two cross: 5 with a minimum of 4 and a maximum
// of 3 gives 3.
float Limited(float value, float min, float max) {
    if (min != 0) value = std::max(value, min);
    if (max != 0) value = std::min(value, max);
    return value;
}

}

float AutoAspectRatio::GetScaleMultiplier() const {
    const Vec2 screen = Screen::size();
    // At 1920 x 1080 a unit is 120 pixels and 16 of them fill the width, so the result is 1 +
    // 0.02. At 2400 x 1080 it is 1.25 + 0.02.
    return defaultBorders + screen.x / (defaultScreenWidth * (screen.y / DefaultScreenHeight));
}

// Multiplies the current values, so a second call builds on the first: at 1.02, a scale of 1
// becomes 1.02 and then about 1.04. For the same reason a node listed twice is scaled twice.
void AutoAspectRatio::Scale() {
    const float m = GetScaleMultiplier();
    const auto inX = [m](Vec2 v, Vec2 min, Vec2 max) { return Vec2(Limited(v.x * m, min.x, max.x), v.y); };
    const auto inXY = [m](Vec2 v, Vec2 min, Vec2 max) {
        return Vec2(Limited(v.x * m, min.x, max.x), Limited(v.y * m, min.y, max.y));
    };

    for (const auto& each : transformsToResize) each->SetLocalScale(inX(each->localScale(), minXScale, maxXScale));
    for (const auto& each : transformsToResizeXY) each->SetLocalScale(inXY(each->localScale(), minXYScale, maxXYScale));
    for (const auto& each : _rectTransformsToResize) each->SetSizeDelta(inX(each->sizeDelta(), minXSize, maxXSize));
    for (const auto& each : _rectTransformsToResizeXY)
        each->SetSizeDelta(inXY(each->sizeDelta(), minXYSize, maxXYSize));
    // Raised after all four lists, so listeners find the final sizes.
    AspectRatioEnd();
}

void AutoAspectRatio::Describe(Engine::Fields& field) {
    field("defaultScreenWidth", defaultScreenWidth);
    field("defaultBorders", defaultBorders);
    field("transformsToResize", transformsToResize);
    field("minXScale", minXScale);
    field("maxXScale", maxXScale);
    field("transformsToResizeXY", transformsToResizeXY);
    field("minXYScale", minXYScale);
    field("maxXYScale", maxXYScale);
    field("_rectTransformsToResize", _rectTransformsToResize);
    field("minXSize", minXSize);
    field("maxXSize", maxXSize);
    field("_rectTransformsToResizeXY", _rectTransformsToResizeXY);
    field("minXYSize", minXYSize);
    field("maxXYSize", maxXYSize);
}

void GameplayZone::OnCreate() {
    if (!targetCamera) targetCamera = Engine::Camera::main();
    // `AutoArrangeCamera` uses the camera without a check of its own, so creation stops here if
    // there is none.
    if (!targetCamera) throw std::logic_error("Camera not found!");
    AutoArrangeCamera();
}

void GameplayZone::AutoArrangeCamera() {
    const float aspect = targetCamera->aspect();
    // With nothing added, 16:9 (about 1.78) gets size 4, 16:10 gets 4.16 and 4:3 (about 1.33) gets
    // 5.
    if (aspect > middleTo)
        targetCamera->size = orthographicWideAdd + OrthographicWide;
    else if (aspect > middleFrom && aspect < middleTo)
        targetCamera->size = orthographicMiddleAdd + OrthographicMiddle;
    else
        targetCamera->size = orthographicAdd + Orthographic;
    OrthographicSizeChanged(targetCamera->size);
}

void GameplayZone::Describe(Engine::Fields& field) {
    field("targetCamera", targetCamera);
    field("orthographicAdd", orthographicAdd);
    field("orthographicMiddleAdd", orthographicMiddleAdd);
    field("orthographicWideAdd", orthographicWideAdd);
}

}

void UICanvasMatch::OnCreate() {
    const Ref<Engine::CanvasScaler> componentCanvasScaler = node().Get<Engine::CanvasScaler>();
    DefaultResolution = Screen::size();
    targetAspect = Screen::aspect();
    // Has to be read before `SetMatch` replaces it.
    initialMatch = componentCanvasScaler->match();
    // On a portrait screen of 720 x 1280 the aspect is 0.5625 and the match 0.4375; on a square
    // one the match is 0.
    componentCanvasScaler->SetMatch(1 - targetAspect);
}
