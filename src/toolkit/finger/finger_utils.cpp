/*
 * Measures the clips that time the gestures and starts animations on a skeleton. The lengths are
 * shared static values, so they must be measured before a gesture builds its tweens.
 */
#include "toolkit/finger/finger_utils.h"

namespace Zelk_Tutorials {

// One clip stands for its family: the length of "Swipe_Up", for instance, also times swipes in the
// other directions.
void FingerUtils::Init(const Asset<Engine::SkeletonData>& data) {
    SWIPE_ANIM_LEENGTH = GetAnimLength(data, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(data, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(data, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(data, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(data, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(data, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(data, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(data, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(data, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(data, "Wipe");
    CIRCLE_ANIM_LENGTH = GetAnimLength(data, "Circle_ClockWise");
}

// Null data is logged and gives 0, so a gesture timed by it would take no time.
float FingerUtils::GetAnimLength(const Asset<Engine::SkeletonData>& data, std::string_view name) {
    if (data) return data->Duration(name);
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
}

void FingerUtils::SetSkeletonAnimation(const Ref<Engine::SkeletonAnimation>& anim, const std::string& clip1,
                                       const std::string& clip2, bool loop) {
    if (!anim) return Log::Info("SetAnimation: Anim is null");
    if (clip1.empty()) return;
    // The first clip may loop only when nothing follows. For "Tap_Down", "Tap_Down_Idle" and true,
    // the first plays once and the second repeats; an empty first name leaves the track as it is.
    anim->state().SetAnimation(0, clip1, loop && clip2.empty());
    if (!clip2.empty()) anim->state().AddAnimation(0, clip2, loop);
}

Engine::AnimationState::Entry FingerUtils::SetAnimationAtRandomFrame(Engine::AnimationState& state, int track,
                                                                     std::string_view name, bool loop) {
    const auto entry = state.SetAnimation(track, name, loop);
    // A clip of 2 seconds may begin at 1.3, so figures started together need not move in step.
    entry->SetTime(Random::Range(0.f, entry->duration()));
    return entry;
}

}
