/*
 * Declares the component that moves a single glowworm and the controller that holds the list of
 * glowworms and the one now steered. Each glowworm keeps its own target, timers and stop flag, so
 * the controller and other callers steer it through setters. The setters written out here only
 * store state: calling them moves nothing by itself.
 */
#pragma once

#include "engine/graphics/light.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "toolkit/timers_hints/helper_item.h"

namespace Project::Scripts::MiniGame6::Controllers {

class BushController;

/// One glowworm: at rest by Pimlo, or following the finger while it is the active one, or flying to a bush.
class BugFlying final : public Engine::Component {
public:
    enum class AnimationState { Idle = 0, Fly = 1 };

    static constexpr float BugZPos = 0;
    static constexpr float LightingScalingDuration = 2.0f;

    void SetControlStop(bool value);
    void SetTarget(Vec3 position);
    void SetAnimationState(AnimationState state);
    void BushLightingHandler(const Ref<BushController>& bush, bool active);
    void HelperItemActiveChangedHandler(bool active) { _changeRandomXPos = active; }
    // The same as SetControlStop(true) and nothing more, so a caller can't tell a glowworm sent
    // home from one that was merely stopped.
    void ReturnToDefault() { SetControlStop(true); }
    void SetBtnReleased() { _btnReleased = true; }
    void UpdateTimerDelay();

    bool IsStopped() const { return _controlStop; }
    bool IsMovingToTarget() const { return _moveToTarget; }
    const Ref<Node>& DefaultPosition() const { return defaultPosition; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    Ref<Node> defaultPosition;
    Ref<Engine::Light> bugLight;
    float speed = 6;
    Vec3 offset{0};
    Ref<Engine::SkeletonAnimation> skeletonAnimation;
    Ref<Orbek::HelperItem> helperItem;

    Vec3 _targetPosition{0};
    float _lightIntensity = 1;
    float _lightingIntensity = 1.8f;
    Tween _lightingTween;
    bool _controlStop = true;
    Ref<Engine::Collider> _collider;
    bool _btnReleased = false;
    float _btnTimer = 0;
    bool _changeRandomXPos = false;
    float _timer = 0;
    float _timerDelay = 1;
    const Vec3 _defaultOffset{0.6f, 0.4f, 0};
    Vec3 _defaultPositionOffset{0};
    Vec3 _target{0};
    bool _moveToTarget = false;
    // Empty at first, which keeps "no state set yet" apart from Idle, whose value is 0.
    std::optional<AnimationState> _currentAnimation;
};

/// Chooses which glowworm the child steers, and sends them to light what is left once the target is found.
class GlowwormsController final : public Engine::Component {
public:
    void SetGlowwormsControlStop(bool value);
    void ActiveNextGlowworm(bool exceptCurrent);
    void BushLightedHandler(const Ref<BushController>& bush);
    void GameEndHandler();
    // MiniGame6MissionManager passes the bushes that are still dark, possibly none, and starts the
    // move to the next clearing from callback, so the round goes on only once callback has been
    // called.
    void OpenBushes(const std::vector<Ref<BushController>>& bushes, Action callback);
    Ref<BugFlying> NearestToBush(Vec3 position, const std::vector<Ref<BugFlying>>& exclude) const;

    // Returns a reference to the member itself: a caller who keeps it sees the next glowworm after
    // a switch. Copy the Ref to hold on to this one.
    const Ref<BugFlying>& CurrentGlowworm() const { return _currentGlowworm; }
    const std::vector<Ref<BugFlying>>& Glowworms() const { return glowworms; }

    void Describe(Engine::Fields& field) override { field("glowworms", glowworms); }

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Ref<BugFlying>> glowworms;
    Ref<BugFlying> _currentGlowworm;
    bool _endingMicroScene = false;
    int _bushesToOpen = 0;
    Action _afterOpenCallback;
};

}
