/*
 * Derives the edges and size of the view from the camera's position and half extents. The camera
 * is looked up anew on each call, and all but FindCamera, MinWorld and MaxWorld need one to exist.
 */
#include "framework/views/get_screen.h"

namespace Zelk::GetScreen {

using Engine::Camera;

namespace {

// The size is half the view's height: size 5 with aspect 2 gives (10, 5), a view 20 wide and 10
// high. Zero depth keeps the camera's own z in the corners.
Vec3 Extents(const Camera& cam) {
    return {cam.size * cam.aspect(), cam.size, 0};
}

}

Ref<Camera> FindCamera() {
    if (const Ref<Camera> main = Camera::main()) return main;
    const std::vector<Ref<Camera>> cameras = Camera::all();
    for (const Ref<Camera>& camera : cameras)
        if (camera->node().name == "Main Camera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 MinWorld(const Camera& cam) {
    return cam.node().position() - Extents(cam);
}

Vec3 MaxWorld(const Camera& cam) {
    return cam.node().position() + Extents(cam);
}

float left() {
    return MinWorld(*FindCamera()).x;
}

float right() {
    return MaxWorld(*FindCamera()).x;
}

float bottom() {
    return MinWorld(*FindCamera()).y;
}

float top() {
    return MaxWorld(*FindCamera()).y;
}

float width() {
    return 2 * Extents(*FindCamera()).x;
}

float height() {
    return 2 * Extents(*FindCamera()).y;
}

Vec3 ScreenToWorldPoint(Vec3 point) {
    return FindCamera()->ScreenToWorld(point);
}

Vec2 WorldToScreenPoint(Vec3 point) {
    return FindCamera()->WorldToScreen(point);
}

}
