#pragma once

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_a/labyrinth/names.h"

/// A platform of the labyrinth, tilted by its skeleton. It leans left or right at random, and tips over when a berry
/// lies on it, unless it is frozen in one pose.
class PlatformScript final : public Engine::Component, public Engine::TriggerHandler {
public:
    bool rotationEnabled = true;

    /// Leans to a side at random.
    void RandomTilt();
    /// Leans to the side that `right` does not name, and `right` says where it leans now.
    void ApplyTilt();

    bool isTipping() const { return isPlay; }
    bool leansRight() const { return right; }
    bool isFrozen() const { return freeze; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { skltn = node().GetInParents<Engine::SkeletonAnimation>(); }
    void OnStart() override;
    void OnTriggerStay(Engine::Collider& other) override;

    void OnAnimationStart(Engine::TrackEntry& entry);
    void OnAnimationComplete(Engine::TrackEntry& entry);
    void Play(Animations animation);

    Ref<Engine::SkeletonAnimation> skltn;
    bool isPlay = false;
    bool freeze = false;
    Animations freezeAnimation = Animations::None;
    bool right = false;
};
