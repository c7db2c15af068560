/*
 * Tests points against a rectangle centred on the node and can resize that rectangle once at start
 * to suit the main camera.
 */
#include "toolkit/common/specific_area_square.h"

#include "engine/graphics/camera.h"

namespace Orbek {

namespace {
constexpr float standardCameraSize = 5;
}

bool SpecificAreaSquare::IsPointIn(Vec2 point) const {
    const Vec2 center = node().position();
    return glm::all(glm::lessThan(center - areaSize, point)) && glm::all(glm::lessThan(point, center + areaSize));
}

void SpecificAreaSquare::OnStart() {
    const Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!scaleOnStart || !camera) return;

    const float zoom = standardCameraSize / camera->size - 1;
    if (zoom == 0) return;
    // The longer side changes by `zoom` and the other in proportion: at camera size 4, `zoom` is
    // 0.25 and 2 by 1 becomes 2.25 by 1.125.
    const Vec2 change = areaSize * (zoom / std::max(areaSize.x, areaSize.y));
    areaSize += areaSize.x > areaSize.y ? change : -change;
}

void SpecificAreaSquare::Describe(Engine::Fields& field) {
    field("areaSize", areaSize);
    field("scaleOnStart", scaleOnStart);
}

}
