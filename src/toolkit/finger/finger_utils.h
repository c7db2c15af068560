#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Zelk_Tutorials {

/// The lengths of the hand's animations, which time the gestures, and small helpers.
class FingerUtils {
public:
    /// The seconds that stand for "endless". INFINITY itself is a macro of the C library.
    static constexpr float INFINITY_SECONDS = 1000;

    static inline float SWIPE_ANIM_LEENGTH = 0;
    static inline float TAP_ANIM_LENGTH = 0;
    static inline float TAP_DOWN_ANIM_LENGTH = 0;
    static inline float TAP_UP_ANIM_LENGTH = 0;
    static inline float SHAKE_ANIM_LENGTH = 0;
    static inline float ZOOM_ANIM_LENGTH = 0;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
    static inline float TWIST_ANIM_LENGTH = 0;
    static inline float POINT_ANIM_LENGTH = 0;
    static inline float WIPE_ANIM_LENGTH = 0;
    static inline float CIRCLE_ANIM_LENGTH = 0;

    static void Init(const Asset<Engine::SkeletonData>& data);
    static float GetAnimLength(const Asset<Engine::SkeletonData>& data, std::string_view name);

    /// Plays `clip1` on track 0, and then `clip2` unless that is empty; `loop` is for the last.
    static void SetSkeletonAnimation(const Ref<Engine::SkeletonAnimation>& anim, const std::string& clip1,
                                     const std::string& clip2, bool loop);
    static Engine::AnimationState::Entry SetAnimationAtRandomFrame(Engine::AnimationState& state, int track,
                                                                   std::string_view name, bool loop);

    /// Ends it where it stands.
    static void KillAndClear(Tween& tween) { std::exchange(tween, {}).Kill(); }
    /// Completes it, so its completion callback runs.
    static void KillAndClearSequence(Tween& sequence) { std::exchange(sequence, {}).Complete(); }

    template <class List>
    static List Copy(const List& list) {
        return list;
    }
    static auto CopyArray(const auto& array) { return array; }
    static auto CopyList(const auto& list) { return list; }

    /// A shuffled copy.
    template <class List>
    static List Shuffle(List list) {
        Random::Shuffle(list);
        return list;
    }
};

}
