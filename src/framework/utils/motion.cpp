/*
 * Fades a canvas group frame by frame, and measures the camera's aspect and the length of
 * animation clips.
 */
#include "framework/utils/motion.h"

#include "engine/animator/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"

namespace Zelk::Utils {

Routine FadeAction(Ref<Engine::CanvasGroup> group, float target, float duration, Action callback, bool toggle_object) {
    target = Engine::Clamp01(target);
    if (toggle_object && target > 0.99f) group->node().SetActive(true);

    if (duration <= 0) group->alpha = target;
    // The speed is fixed before the loop: from 0.2 to 1 in 2 seconds it is 0.4 a second. With no
    // duration the alpha is already at the target, so the loop is skipped and the callback follows
    // without a wait.
    const float speed = CalcMultiplier(group->alpha, target, duration);
    while (group->alpha != target) {
        group->alpha = Engine::MoveTowards(group->alpha, target, Time::realDelta() * speed);
        co_await NextFrame();
        // The group may be destroyed during the wait; the routine then ends without calling back.
        if (!group) co_return;
    }

    if (toggle_object && target < 0.01f) group->node().SetActive(false);
    callback();
}

float GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Engine::Camera> camera = Engine::Camera::main();
    const auto [low, high] = std::minmax(min_aspect, max_aspect);
    return camera ? Engine::InverseLerp(low, high, camera->aspect()) : 0;
}

float GetClipLength(const Engine::Animator& animator, std::string_view clipName) {
    const std::optional<float> length = animator.ClipLength(clipName);
    if (!length) Log::Error("Animator [{}] have no clip with name: {}", animator.node().name, clipName);
    return length.value_or(0);
}

}
