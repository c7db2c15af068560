/*
 * Adjusts the camera's size once, on creation, for screens that differ from the default ratio. The
 * ratio is taken long side first, so one table serves both orientations, and the chosen entry's
 * type goes to SizeForAspect as the fraction.
 */
#include "framework/views/smart_aspect_ratio.h"

#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"

namespace Zelk {

void SmartAspectRatio::Aspect::Describe(Engine::Fields& field) {
    field("x", x);
    field("y", y);
    field("type", type);
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // With size 5, a default of 16:9 and a 4:3 view, fraction 0 gives 5, fraction 1 about 5.71 and
    // fraction 2 about 6.67.
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Describe(Engine::Fields& field) {
    field("defaultAspectX", defaultAspectX);
    field("defaultAspectY", defaultAspectY);
    field("aspects", aspects);
}

void SmartAspectRatio::OnCreate() {
    FitCamera();
    Destroy();
}

void SmartAspectRatio::FitCamera() const {
    const Vec2 screen = Engine::Screen::size();
    if (screen.x <= 0 || screen.y <= 0) return;
    const bool landscape = screen.y < screen.x;
    const float ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
    const float defaultRatio = float(defaultAspectX) / float(defaultAspectY);
    if (Engine::Approximately(ratio, defaultRatio)) return;

    // In hundredths, the screen's rounded and the table's cut off, so that a screen of nearly a listed shape has it.
    const int hundredths = Engine::RoundToInt(ratio * 100);
    // The first match wins, hence the order of the table. A 2340 by 1080 screen gives 217, and
    // 13:6 gives 216, so it matches that entry.
    const auto chosen = std::ranges::find_if(
        aspects, [&](const Aspect& aspect) { return aspect.y > 0 && hundredths >= aspect.x * 100 / aspect.y; });
    if (chosen == aspects.end() || chosen->type == 0) return;

    const Ref<Engine::Camera> camera = node().Get<Engine::Camera>();
    // The camera's aspect is width over height, so in portrait the default ratio is inverted to
    // match.
    camera->size =
        SizeForAspect(camera->size, camera->aspect(), chosen->type, landscape ? defaultRatio : 1 / defaultRatio);
}

}
