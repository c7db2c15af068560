#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

/// The camera's view, in world units.
namespace Zelk::GetScreen {

/// The main camera, else the one called "Main Camera", else any; empty when there is none.
Ref<Engine::Camera> FindCamera();

Vec3 MinWorld(const Engine::Camera& cam);
Vec3 MaxWorld(const Engine::Camera& cam);

float left();
float right();
float bottom();
float top();
float width();
float height();

Vec3 ScreenToWorldPoint(Vec3 point);
Vec2 WorldToScreenPoint(Vec3 point);

}
