#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Zelk_Tutorials {

class FingerTutorial;

/// The hand's animations, by their names in its skeleton.
enum class FingerAnimations {
    Tap_Down,
    Tap,
    Tap_Up,
    Tap_Down_Idle,
    Tap_DownProgressBar,
    Idle,
    Zoom_In,
    Zoom_Out,
    Double_Tap,
    Tap_Scaling,
    Point_Up,
    Point_Down,
    Point_Left,
    Point_Right,
    Swipe_Up,
    Swipe_Down,
    Swipe_Left,
    Swipe_Right,
    Swipe_Up_Stationary,
    Swipe_Down_Stationary,
    Swipe_Left_Stationary,
    Swipe_Right_Stationary,
    Twist_ClockWise,
    Twist_AntiClockWise,
    Shake,
    Clean,
    Wipe,
    Circle_ClockWise,
    Circle_CounterClockWise,
    None
};

/// The hand that shows a child what to do. Its fingertip is on its node.
class Finger final : public Engine::Component {
public:
    Ref<Engine::SkeletonAnimation> skeleton;

    /// What draws the hand, and where it is: found on the hand's node when first asked for, unless given.
    const Ref<Engine::SkeletonAnimation>& GetSelfMeshRenderer();
    void SetSelfMeshRenderer(Ref<Engine::SkeletonAnimation> renderer) { _selfMeshRenderer = std::move(renderer); }
    Node& SelfTransform();
    void SetSelfTransform(Ref<Node> transform) { _selfTransform = std::move(transform); }

    /// Free to be taken from the pool.
    bool isAvaliable() const { return isAvaliable_; }
    void Occupy() { isAvaliable_ = false; }
    void Release();

    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void Pause() { skeleton->timeScale = 0; }
    void Resume() { skeleton->timeScale = 1; }

    /// Plays one animation, or one after another; `loop` is for the last.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);

    void MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback = {});
    void SetEulerAngle(Vec3 degrees) { node().SetRotation(degrees); }
    void SetParent(const Ref<Node>& parent) { node().SetParent(parent); }
    void SetScale(float scale) { node().SetLocalScale(scale); }
    void SetScale(Vec3 scale) { node().SetLocalScale(scale); }
    void SetSortingOrder(int order) { GetSelfMeshRenderer()->sortingOrder = order; }
    /// An unknown name is logged as an error and means "Default".
    void SetSortingLayer(const std::string& name) { GetSelfMeshRenderer()->sortingLayer = name; }
    void SetSortingLayer(const char* name) { SetSortingLayer(std::string(name)); }
    /// Layers are numbered from the back, from 0, as the record "SortingLayers" lists them. An unknown number is
    /// logged as an error and changes nothing.
    void SetSortingLayer(int id);

    void Describe(Engine::Fields& field) override { field("skeleton", skeleton); }

private:
    friend class FingerTutorial;

    Ref<Engine::SkeletonAnimation> _selfMeshRenderer;
    Ref<Node> _selfTransform;
    bool isAvaliable_ = true;
    /// A tutorial that is under way goes on even when nobody else holds it.
    std::vector<std::shared_ptr<FingerTutorial>> tutorials;
};

}
