#pragma once

#include "engine/tween/tween.h"

/// The motions of nodes that are more than a straight change of one value.
namespace Engine::Motions {

std::unique_ptr<Motion> Turn(Property<Vec3> rotation, Vec3 to, RotateMode mode);
std::unique_ptr<Motion> Punch(Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity);
std::unique_ptr<Motion> Shaking(Property<Vec3> property, float seconds, const Shake& shake);
std::unique_ptr<Motion> Jump(Property<Vec3> position, Vec3 to, float power, int jumps);
std::unique_ptr<Motion> Path(Property<Vec3> position, std::vector<Vec3> points, PathType type, int resolution);

}
