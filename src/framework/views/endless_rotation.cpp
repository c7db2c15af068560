/*
 * Adds a fixed rotation each frame, prepared as a matrix by SetSpeed.
 */
#include "framework/views/endless_rotation.h"

#include <glm/gtx/euler_angles.hpp>

namespace Zelk {

namespace {

Engine::Matrix RotationOf(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

}

void EndlessRotation::SetSpeed(Vec3 speed) {
    current_speed = speed;
    rotate_per_frame = RotationOf(speed);
}

void EndlessRotation::OnUpdate() {
    Vec3 radians;
    // Multiplying on the right turns the node about its own axes. Building and extracting must use
    // the same YXZ order.
    glm::extractEulerAngleYXZ(RotationOf(node().localRotation()) * rotate_per_frame, radians.y, radians.x, radians.z);
    node().SetLocalRotation(glm::degrees(radians));
}

}
