/*
 * Plays scale pulses without overlap and reckons how long a walk along points should take.
 * `ScaleEffect` shares one table of running pulses among its callers, while a `ScalePulses` held
 * elsewhere knows only its own.
 */
#include "toolkit/common/utils.h"

namespace Orbek {

Tween ScalePulses::Play(const Ref<Node>& obj, int pulses) {
    // Ended tweens go first, so the table does not keep an entry for every node ever pulsed.
    std::erase_if(_scaleTweeness, [](const auto& entry) { return !entry.second.isActive(); });

    Tween& pulse = _scaleTweeness[obj];
    if (!pulse.isActive())
        pulse = Tween::PunchScale(obj, obj->localScale() / ScaleSizeDivision, ScaleDuration, 0, 0).SetLoops(pulses);
    return pulse;
}

namespace Utils {

std::vector<Vec3> TransformToVectorPath(const std::vector<Ref<Node>>& nodes) {
    std::vector<Vec3> path;
    for (const Ref<Node>& node : nodes) path.push_back(node->position());
    return path;
}

float CalculatePathDuration(const std::vector<Vec3>& path, Vec3 startPosition, float speed, bool run, float runSpeed,
                            bool jump, float jumpSpeed) {
    if (path.empty()) throw std::invalid_argument("a path needs at least one point");

    float length = 0;
    Vec2 from = startPosition;
    // Each step starts where the last ended, and depth is ignored: from (0, 0) through (3, 4) to
    // (3, 0) is 5 + 4 = 9 units, or 4.5 seconds at `speed` 0.5.
    for (const Vec2 to : path) length += glm::distance(std::exchange(from, to), to);
    return length * speed * (run ? runSpeed : 1) * (jump ? jumpSpeed : 1);
}

float CalculatePathDuration(const std::vector<Ref<Node>>& path, Vec3 startPosition, float speed, bool run,
                            float runSpeed, bool jump, float jumpSpeed) {
    return CalculatePathDuration(TransformToVectorPath(path), startPosition, speed, run, runSpeed, jump, jumpSpeed);
}

Tween ScaleEffect(const Ref<Node>& obj, int pulses) {
    static ScalePulses shared;
    return shared.Play(obj, pulses);
}

}

}
