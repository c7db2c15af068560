#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

/// Plays a figure's animations on track 0, with callbacks by the name of an animation or of an event.
/// A second callback of one kind for a name that still has one throws.
class AnimationController final : public Engine::Component {
public:
    /// By default the one on this node.
    Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;

    /// The callback runs once, when an animation of that name next reaches its end.
    void SetAnimation(const std::string& name, bool loop, Action callback = {});
    void AddAnimation(const std::string& name, bool loop, float delay, Action callback = {});

    void AddEventToHandler(const std::string& eName, Action callback);
    void AddEventToOneUsageHandler(const std::string& eName, Action callback);

    void SetTimeScale(int timeScale) { m_SkeletonAnimation->state().timeScale = static_cast<float>(timeScale); }
    void SetSkin(const std::string& name) { m_SkeletonAnimation->SetSkin(name); }
    void SetSortLayer(int order) { m_SkeletonAnimation->sortingOrder = order; }
    void SetSortingLayer(const std::string& name) { m_SkeletonAnimation->sortingLayer = name; }

    std::string AnimationName() const { return m_SkeletonAnimation->animationName(); }
    std::string AnimName() const { return AnimationName(); }
    /// 0 when nothing plays.
    float AnimationDuration() const;

    void Describe(Engine::Fields& field) override { field("m_SkeletonAnimation", m_SkeletonAnimation); }

private:
    using Callbacks = std::map<std::string, Action>;

    void OnAttached() override;
    void OnStart() override;

    void OnAnimationComplete(Engine::TrackEntry& entry) { CallOnce(m_Callbacks, entry.name()); }
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& eName);

    static void Remember(Callbacks& callbacks, const std::string& name, Action callback);
    static void CallOnce(Callbacks& callbacks, const std::string& name);

    Callbacks m_Callbacks;
    Callbacks m_Events;
    Callbacks m_OneUsageEvents;
};
