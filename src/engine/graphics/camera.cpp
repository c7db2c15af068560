/*
 * Keeps a list of attached cameras and converts between world units and screen pixels for each.
 * Lookups filter the list by what is switched on at that moment, so turning a camera off leaves
 * its place in the order alone. Both matrices share one scale and rotation and differ only in the
 * rounding of their offset; the way back from the screen starts from the rounded one.
 */
#include "engine/graphics/camera.h"

#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

#include <cmath>

namespace Engine {

namespace {

std::vector<Ref<Camera>> attached;

bool IsOn(const Ref<Camera>& camera) {
    return camera && camera->isEnabled() && camera->node().isActiveInHierarchy();
}

Vec2 ScreenCenter() {
    return Vec2(Screen::size()) / 2.f;
}

}

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : attached)
        if (IsOn(camera) && camera->isMain) return camera;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras;
    std::ranges::copy_if(attached, std::back_inserter(cameras), IsOn);
    return cameras;
}

float Camera::aspect() const {
    return Screen::aspect();
}

Rect Camera::visibleRect() const {
    return Rect::Around(node().position(), Vec2(aspect(), 1) * 2.f * size);
}

float Camera::pixelsPerUnit() const {
    // The view is 2 * size units high, so 1080 pixels at size 5 give 108 a unit. The lower limits
    // keep the result finite and above zero.
    return float(std::max(Screen::height(), 1)) / (2 * std::max(size, 1e-4f));
}

Matrix Camera::carriedToScreen() const {
    const Vec2 right = Rotated({pixelsPerUnit(), 0}, -node().angle());
    Matrix matrix(1);
    matrix[0] = Vec4(right, 0, 0);
    matrix[1] = Vec4(-right.y, right.x, 0, 0);
    // Puts the node's position at the screen centre. The w of 0 keeps the offset being replaced
    // out of the product.
    matrix[3] = Vec4(ScreenCenter(), 0, 1) - matrix * Vec4(node().position(), 0);
    return matrix;
}

Matrix Camera::worldToScreen() const {
    Matrix matrix = carriedToScreen();
    // On whole pixels: what the camera follows then moves by whole pixels too, and the painter can lay a picture of it
    // in place of drawing it again.
    matrix[3].x = std::round(matrix[3].x);
    matrix[3].y = std::round(matrix[3].y);
    return matrix;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Matrix toScreen = worldToScreen();
    const Vec2 offset = (Vec2(screen) - Vec2(toScreen[3])) / pixelsPerUnit();
    return Vec3(Rotated(offset, node().angle()), node().position().z + screen.z);
}

bool Camera::Sees(const std::string& layer) const {
    return (layers.empty() || std::ranges::count(layers, layer) > 0) && std::ranges::count(hiddenLayers, layer) == 0;
}

void Camera::Describe(Fields& field) {
    field("size", size);
    field("depth", depth);
    field("clears", clears);
    field("background", background);
    field("layers", layers);
    field("hiddenLayers", hiddenLayers);
    field("isMain", isMain);
}

void Camera::OnAttached() {
    // Lookups skip entries that are null; they are dropped here.
    std::erase(attached, nullptr);
    attached.emplace_back(this);
}

}
