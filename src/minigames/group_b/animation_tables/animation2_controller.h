#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/animation_tables/animation_names.h"

namespace Pelkor::MiniGame1 {

/// One line of a figure's table: what a name plays, and how often. A `loop` of -1 plays it for ever; 0 and 1 once.
struct AnimationsList {
    AnimationNames name = AnimationNames::Idle;
    int loop = 0;
    std::string animation;

    void Describe(Engine::Fields& field) {
        field("name", name);
        field("loop", loop);
        field("animation", animation);
    }
};

/// What follows when an animation has played out; `None` for nothing.
struct CompleteAnimationsList {
    AnimationNames name = AnimationNames::Idle;
    AnimationNames next = AnimationNames::None;

    void Describe(Engine::Fields& field) {
        field("name", name);
        field("next", next);
    }
};

/// Plays a figure by the names of `AnimationNames`, and chains one animation to the next by its completion table.
/// It begins with `ShowUp`, so a figure that is switched on comes into view by itself.
class Animation2Controller final : public Engine::Component {
public:
    using EventInvoke = Engine::Delegate<Engine::TrackEntry&, const std::string&>;

    /// Every animation event of every figure that has a table. Listeners go by the event's name.
    static inline Engine::Event<Engine::TrackEntry&, const std::string&> OnEventInvoke;

    Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<AnimationsList> animations;
    std::vector<CompleteAnimationsList> completeAnimationsListsnimations;

    /// Plays the entry now, and queues its repeats on track 0. A name without an entry is logged and changes nothing.
    void SetAnimation(int trackIndex, AnimationNames name);
    void AddAnimation(int trackIndex, AnimationNames name);

    const AnimationsList* GetAnimation(AnimationNames name) const;
    /// The completion entry for a skeleton animation of that name.
    const CompleteAnimationsList* GetAnimation(const std::string& animation) const;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void OnComplete(Engine::TrackEntry& entry);
    void OnEvent(Engine::TrackEntry& entry, const std::string& name);
    std::string ParentName() const;
};

/// The older form: no completion table, but `ShowUp` always turns into `Idle`.
class AnimationController final : public Engine::Component {
public:
    Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<AnimationsList> animations;

    void SetAnimation(int trackIndex, AnimationNames name);
    const AnimationsList* GetAnimation(AnimationNames name) const;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void OnComplete(Engine::TrackEntry& entry);
};

}
