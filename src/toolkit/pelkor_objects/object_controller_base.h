#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "toolkit/records/names.h"

#include <utility>

namespace Pelkor {

using Engine::Gesture;

/// How far in front of the camera a finger carries things.
inline constexpr float dragDepth = 9;
inline constexpr float swimBackSeconds = 0.5f;
/// Where a thing that has been used is put out of sight.
inline constexpr Vec3 offStage{100, 100, 0};

/// Lifts a held picture's sorting order by `step` above its neighbours, counting the lifts in `lifts`, or lowers it by
/// all of them at once when it is let go.
inline void LiftSorting(Engine::SpriteRenderer& picture, int& lifts, int step, bool raise) {
    if (raise) {
        ++lifts;
        picture.sortingOrder += step;
    } else {
        picture.sortingOrder -= std::exchange(lifts, 0) * step;
    }
}

/// A picture that a finger lifts off the table and carries to a place; dropped elsewhere, it swims back.
/// A subclass says which places it accepts, by setting `otherCollider` in `OnTriggerStay`, and what a drop means,
/// in `Checked`.
class ObjectControllerBase : public Engine::Component, public Engine::TriggerHandler {
public:
    Ref<Engine::Collider> collisionCollider;
    Ref<Engine::Collider> touchCollider;
    /// The place that it is over.
    Ref<Engine::Collider> otherCollider;
    Ref<Engine::RigidBody> rigidbody2D;
    /// A finger holds it.
    bool focus = false;
    /// It is over a place that it accepts.
    bool onTrigger = false;
    Vec3 positionForBack{0};
    /// By default the one on this node.
    Ref<Engine::SpriteRenderer> sRender;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    /// Done with: after its next way back it cannot be picked up again.
    bool complete = false;
    /// How many times it has been raised since it was last lowered.
    int countScale = 0;
    float scaleToTouch = 1;

    mySwitch Subscribe_TouchDown = mySwitch::On;
    mySwitch Subscribe_TouchMove = mySwitch::On;
    mySwitch Subscribe_TouchUp = mySwitch::On;
    mySwitch Backtrack = mySwitch::On;
    mySwitch InitializeInStart = mySwitch::On;

    virtual void Subscribe();
    virtual void UnSubscribe();
    virtual void Init() { InitColliders(); }
    /// Gives it, where they are missing, a polygon as a trigger and a kinematic body.
    void InitColliders();

    virtual void SetSprite(Asset<Engine::Sprite> sprite) { sRender->sprite = std::move(sprite); }
    virtual void SetPosition(Vec3 position) { node().SetPosition(position); }
    virtual void SetRotate(Engine::Vec4 quaternion);
    virtual void SetSortingLayer(const std::string& name) { sRender->sortingLayer = name; }
    virtual void SetOrderInLayer(int order) { sRender->sortingOrder = order; }

    virtual void OnTouchDown(const Gesture& gesture);
    virtual void OnTouchMove(const Gesture& gesture);
    virtual void OnTouchUp(const Gesture& gesture);

    /// Decides what a release means.
    virtual void IsOverPlace();
    /// It has been dropped on a place that it accepts.
    virtual void Checked();
    virtual void SwimBackOnTable(float time);
    /// Raises stack, and one lowering undoes them all.
    virtual void Sorting(bool raise);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override { Subscribe(); }
    void OnStart() override;
    void OnDisable() override { UnSubscribe(); }
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // The steps of a pick-up and of the way back, for subclasses that remember home in another space.

    /// Whether this touch picks it up.
    bool IsPickedBy(const Gesture& gesture) const { return gesture.Picked(node()) && !focus; }
    /// Raises, enlarges and holds it.
    void PickUp(Vec3 home);
    /// As the way back begins: no finger holds it, and none can pick it up.
    void LetGo();
    /// As the way back ends: undoes the pick-up.
    void Settle();

private:
    void EnableColliders(bool on);

    bool isEnlarged = false;
};

}
