#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Turns its node a little in every frame, paused or not.
class EndlessRotation final : public Engine::Component {
public:
    /// Degrees a frame about each axis.
    Vec3 speed() const { return current_speed; }
    void SetSpeed(Vec3 speed);

    void Describe(Engine::Fields& field) override { field("current_speed", current_speed); }

private:
    void OnCreate() override { SetSpeed(current_speed); }
    void OnUpdate() override;

    Vec3 current_speed{0, 0, 1};
    Engine::Matrix rotate_per_frame{1};
};

}
