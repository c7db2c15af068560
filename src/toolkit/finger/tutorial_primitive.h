#pragma once

#include "toolkit/finger/finger.h"

namespace Zelk_Tutorials {

/// One step of a tutorial.
class ITutorialPrimitive {
public:
    virtual ~ITutorialPrimitive() = default;

    /// Starts it from its beginning. The hand appears when its delay has passed.
    virtual void Play() = 0;
    /// Ends it without its callbacks.
    virtual void Kill() = 0;
    virtual void Pause() = 0;
    /// Ends it, and runs its completion callbacks now.
    virtual void Complete() = 0;
    virtual void SetFinger(Ref<Finger> finger) = 0;

    virtual void _OnStart(Action callback) = 0;
    virtual void _OnComplete(Action callback) = 0;
    virtual void _OnUpdate(Action callback) = 0;
    virtual void _SetDelay(float seconds) = 0;
    virtual void _SetLoops(int cycles, LoopType loopType) = 0;
    virtual void _SetSpeedBase(bool speedBased) = 0;
    virtual void _SetEase(Ease ease) = 0;
    virtual void _SetUpdate(bool unscaledTime) = 0;
};

/// Where a gesture is shown: a point of the world, or where a node is now.
struct Place : Vec3 {
    Place(float x, float y, float z = 0) : Vec3(x, y, z) {}
    Place(Vec3 point) : Vec3(point) {}
    Place(Vec2 point) : Vec3(point, 0) {}
    Place(const Node& node) : Vec3(node.position()) {}
    Place(const Ref<Node>& node) : Vec3(node->position()) {}
};

/// A step that is one tween, made anew from its settings at each `Play`. It is built as a value and then handed to a
/// tutorial, which plays its own copy.
class TweenedPrimitive : public ITutorialPrimitive {
public:
    ~TweenedPrimitive() override { _tween.Kill(); }

    void Play() override;
    void Kill() override;
    /// Freezes the hand; the tween goes on.
    void Pause() override { _finger->Pause(); }
    void Complete() override;
    void SetFinger(Ref<Finger> finger) override { _finger = finger; }

    void _OnStart(Action callback) override { _onStartCallbacks.Add(std::move(callback)); }
    void _OnComplete(Action callback) override { _onCompleteCallbacks.Add(std::move(callback)); }
    void _OnUpdate(Action callback) override { _onUpdateCallbacks.Add(std::move(callback)); }
    void _OnPause(Action callback) { _onPauseCallbacks.Add(std::move(callback)); }
    void _OnStepComplete(Action callback) { _onStepCompleteCallbacks.Add(std::move(callback)); }
    void _OnWayPointChange(Action callback) { _onWaypointChangeCallbacks.Add(std::move(callback)); }
    void _SetDelay(float seconds) override { tParams.delay = seconds; }
    void _SetLoops(int cycles, LoopType loopType) override;
    void _SetSpeedBase(bool speedBased) override { tParams.speedBased = speedBased; }
    void _SetEase(Ease ease) override { tParams.ease = ease; }
    void _SetUpdate(bool unscaledTime) override { tParams.clock = unscaledTime ? Clock::Real : Clock::Game; }

protected:
    virtual void DefineAnimation() {}
    virtual void CreateTweens() {}
    /// Has the hand follow a node, if this gesture can.
    virtual void _SetParent(const Ref<Node>& parent);

    void Animate(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None, bool loop = true);
    /// Makes it this step's tween, with the settings and the callbacks.
    void Run(const Tween& tween);
    /// Keeps the hand at a point for some seconds.
    void StayAt(Vec3 position, float seconds);

    /// A method of this step as a tween's callback, which is safe since the tween ends with the step.
    Action Own(void (TweenedPrimitive::*method)());
    void Started();
    void Updated();
    void Looped();
    void Paused() { _onPauseCallbacks(); }
    void PassedWaypoint() { _onWaypointChangeCallbacks(); }
    void Completed() { _onCompleteCallbacks(); }

    Ref<Finger> _finger;
    Tween _tween;
    Engine::TweenSettings tParams{.ease = Ease::Linear};
    float _duration = 1;
    bool _isParentAvaliable = false;
    /// The animation begins again with each loop.
    bool restartsAnimation = false;

private:
    Ref<Node> _parent;
    Engine::Event<> _onCompleteCallbacks;
    Engine::Event<> _onPauseCallbacks;
    Engine::Event<> _onStartCallbacks;
    Engine::Event<> _onStepCompleteCallbacks;
    Engine::Event<> _onUpdateCallbacks;
    Engine::Event<> _onWaypointChangeCallbacks;
};

/// Gives the gesture `T` its chained setters. A callback is an owner and a function, or an `Action`.
template <class T>
class TutorialPrimitiveBase : public TweenedPrimitive {
public:
    T& OnStart(auto&&... callback) { return With(&T::_OnStart, Action{callback...}); }
    T& OnComplete(auto&&... callback) { return With(&T::_OnComplete, Action{callback...}); }
    T& OnPause(auto&&... callback) { return With(&T::_OnPause, Action{callback...}); }
    /// At the end of every loop.
    T& OnStepComplete(auto&&... callback) { return With(&T::_OnStepComplete, Action{callback...}); }
    T& OnUpdate(auto&&... callback) { return With(&T::_OnUpdate, Action{callback...}); }
    T& OnWayPointChange(auto&&... callback) { return With(&T::_OnWayPointChange, Action{callback...}); }

    T& SetDelay(float seconds) { return With(&T::_SetDelay, seconds); }
    T& SetLoops(int cycles, LoopType loopType = LoopType::Restart) { return With(&T::_SetLoops, cycles, loopType); }
    T& SetSpeedBase(bool speedBased) { return With(&T::_SetSpeedBase, speedBased); }
    T& SetEase(Ease ease) { return With(&T::_SetEase, ease); }
    T& SetUpdate(bool unscaledTime) { return With(&T::_SetUpdate, unscaledTime); }
    T& SetParent(const Ref<Node>& parent) { return With(&TutorialPrimitiveBase::_SetParent, parent); }

private:
    T& With(auto setter, const auto&... arguments) {
        (this->*setter)(arguments...);
        return static_cast<T&>(*this);
    }
};

}
