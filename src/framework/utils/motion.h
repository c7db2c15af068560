#pragma once

#include "engine/prelude.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Zelk::Utils {

/// The even speed that covers the way in that time; 0 when there is no time.
inline float CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

inline float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
}

/// Fades a group in real time. With `toggle_object` its node goes on before a fade to opaque and off after one to
/// clear.
Routine FadeAction(Ref<Engine::CanvasGroup> group, float target, float duration, Action callback,
                   bool toggle_object = true);

/// Where the main camera's aspect lies between the two, from 0 at the narrower to 1 at the wider.
float GetAspectDelta(float min_aspect = 4.f / 3, float max_aspect = 16.f / 9);

/// In seconds; 0, with an error logged, when the animator has no such clip.
float GetClipLength(const Engine::Animator& animator, std::string_view clipName);

}
