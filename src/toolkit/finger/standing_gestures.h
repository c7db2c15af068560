#pragma once

// The gestures that are shown at one point. One loop of each is one pass of its animation, unless it has a duration.

#include "toolkit/finger/finger_utils.h"
#include "toolkit/finger/tutorial_primitive.h"

enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

namespace Zelk_Tutorials {

enum class Directions { Up, Down, Left, Right };

/// A gesture that loops one animation at one point.
template <class T>
class StandingGesture : public TutorialPrimitiveBase<T> {
protected:
    /// `length` is read at each `Play`: a gesture may be built before the hand has been measured.
    StandingGesture(Place position, FingerAnimations animation, const float* length)
        : position(position), animation(animation), length(length) {
        this->_isParentAvaliable = true;
    }

    void DefineAnimation() override { this->Animate(animation); }
    void CreateTweens() override { this->StayAt(position, *length); }

private:
    Vec3 position;
    FingerAnimations animation;
    const float* length;
};

/// A press that is held at one point for `duration` seconds a loop; a negative one is as good as endless.
template <class T>
class HoldingGesture : public TutorialPrimitiveBase<T> {
protected:
    HoldingGesture(Place tapPosition, float duration) : tapPosition(tapPosition) {
        this->_duration = duration < 0 ? FingerUtils::INFINITY_SECONDS : duration;
        this->_isParentAvaliable = this->restartsAnimation = true;
    }

    void CreateTweens() override { this->StayAt(tapPosition, this->_duration); }

private:
    Vec3 tapPosition;
};

}

class Tap final : public Zelk_Tutorials::StandingGesture<Tap> {
public:
    explicit Tap(Zelk_Tutorials::Place tapPosition, bool scaleWhileTap = false);
};

class DoubleTap final : public Zelk_Tutorials::StandingGesture<DoubleTap> {
public:
    /// `scaleWhileTap` makes no difference.
    explicit DoubleTap(Zelk_Tutorials::Place tapPosition, bool scaleWhileTap = false);
};

class TapNHold final : public Zelk_Tutorials::HoldingGesture<TapNHold> {
public:
    TapNHold(Zelk_Tutorials::Place tapPosition, float duration) : HoldingGesture(tapPosition, duration) {}

private:
    void DefineAnimation() override;
    void CreateTweens() override;
};

/// A press held while a ring fills round the fingertip.
class TapNHoldProgress final : public Zelk_Tutorials::HoldingGesture<TapNHoldProgress> {
public:
    TapNHoldProgress(Zelk_Tutorials::Place tapPosition, float duration) : HoldingGesture(tapPosition, duration) {}

private:
    void DefineAnimation() override;
};

class Shake final : public Zelk_Tutorials::StandingGesture<Shake> {
public:
    explicit Shake(Zelk_Tutorials::Place shakePosition);
};

/// It follows no parent.
class Circle final : public Zelk_Tutorials::StandingGesture<Circle> {
public:
    Circle(Zelk_Tutorials::Place position, RotationType direction);
};

class Point final : public Zelk_Tutorials::StandingGesture<Point> {
public:
    Point(Zelk_Tutorials::Place pointPosition, Zelk_Tutorials::Directions pointDirection, float angle = 0);

private:
    void CreateTweens() override;

    float angle;
};

class Wipe final : public Zelk_Tutorials::StandingGesture<Wipe> {
public:
    explicit Wipe(Zelk_Tutorials::Place cleanPosition);
};

/// `SetParent` also puts the hand under that node.
class Twist final : public Zelk_Tutorials::StandingGesture<Twist> {
public:
    Twist(Zelk_Tutorials::Place twistPosition, RotationType rotationType);

    void SetFinger(Ref<Zelk_Tutorials::Finger> finger) override;

private:
    void _SetParent(const Ref<Node>& node) override;

    Ref<Node> parent;
};

/// `SetParent` only puts the hand under that node.
class Zoom final : public Zelk_Tutorials::StandingGesture<Zoom> {
public:
    Zoom(Zelk_Tutorials::Place tapPosition, ZoomType zoomType);

    void SetFinger(Ref<Zelk_Tutorials::Finger> finger) override;

private:
    void CreateTweens() override;
    void _SetParent(const Ref<Node>& node) override;

    Ref<Node> parent;
};
