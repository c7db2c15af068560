/*
 * Carries a picture from touch to release. While enabled it listens to the shared gesture events:
 * a touch that picks it leads to PickUp, moves follow the finger while focus is set, and a release
 * goes through IsOverPlace to Checked or SwimBackOnTable. The way back is a tween that calls LetGo
 * as it starts and Settle as it ends, and Settle undoes what PickUp did to order and scale. The
 * trigger callbacks maintain onTrigger and otherCollider, which the release reads.
 */
#include "toolkit/pelkor_objects/object_controller_base.h"

#include "audio/audio_controller.h"
#include "engine/physics/colliders.h"
#include "toolkit/pelkor_objects/sticker_controller.h"

#include <glm/gtc/quaternion.hpp>

namespace Pelkor {

using Engine::Gestures;

namespace {

constexpr int ordersPerRaise = 100;

}

void ObjectControllerBase::OnCreate() {
    if (!sRender) sRender = node().Get<Engine::SpriteRenderer>();
}

void ObjectControllerBase::OnStart() {
    if (InitializeInStart == mySwitch::On) Init();
}

void ObjectControllerBase::Subscribe() {
    if (Subscribe_TouchDown == mySwitch::On) Gestures::OnTouchStart.Add(this, &ObjectControllerBase::OnTouchDown);
    if (Subscribe_TouchMove == mySwitch::On) Gestures::OnTouchHeld.Add(this, &ObjectControllerBase::OnTouchMove);
    if (Subscribe_TouchUp == mySwitch::On) Gestures::OnTouchEnd.Add(this, &ObjectControllerBase::OnTouchUp);
}

// Reads the same switches as Subscribe, so a switch must keep its value while the component is
// enabled, or a handler stays registered.
void ObjectControllerBase::UnSubscribe() {
    if (Subscribe_TouchDown == mySwitch::On) Gestures::OnTouchStart.Remove(this, &ObjectControllerBase::OnTouchDown);
    if (Subscribe_TouchMove == mySwitch::On) Gestures::OnTouchHeld.Remove(this, &ObjectControllerBase::OnTouchMove);
    if (Subscribe_TouchUp == mySwitch::On) Gestures::OnTouchEnd.Remove(this, &ObjectControllerBase::OnTouchUp);
}

void ObjectControllerBase::InitColliders() {
    // One polygon plays both parts, so EnableColliders reaches the same collider through either
    // field.
    collisionCollider = touchCollider = node().GetOrAdd<Engine::PolygonCollider>();
    touchCollider->isTrigger = true;
    rigidbody2D = node().GetOrAdd<Engine::RigidBody>();
    rigidbody2D->type = Engine::RigidBody::Type::Kinematic;
}

void ObjectControllerBase::SetRotate(Engine::Vec4 quaternion) {
    const glm::mat3 turn = glm::mat3_cast(glm::quat(quaternion.w, Vec3(quaternion)));
    // Splits the turn into y, x and z angles, composed in that order; glm's first index is the
    // column. A quarter turn about z has turn[0][1] = 1 and turn[1][1] = 0, which gives 90
    // degrees. The clamp keeps a rounding error beyond 1 from turning asin into NaN.
    node().SetRotation(glm::degrees(Vec3(std::asin(std::clamp(-turn[2][1], -1.f, 1.f)),
                                         std::atan2(turn[2][0], turn[2][2]), std::atan2(turn[0][1], turn[1][1]))));
}

void ObjectControllerBase::OnTriggerStay(Engine::Collider& other) {
    if (otherCollider && other.node().tag == otherCollider->node().tag) onTrigger = true;
}

void ObjectControllerBase::OnTriggerExit(Engine::Collider&) {
    if (std::exchange(onTrigger, false)) otherCollider = nullptr;
}

void ObjectControllerBase::OnTouchDown(const Gesture& gesture) {
    if (IsPickedBy(gesture)) PickUp(node().position());
}

void ObjectControllerBase::OnTouchMove(const Gesture& gesture) {
    if (focus) node().SetPosition(gesture.WorldPoint(dragDepth));
}

void ObjectControllerBase::OnTouchUp(const Gesture& gesture) {
    if (!gesture.Picked(node()) || !focus) return;
    IsOverPlace();
    focus = false;
}

void ObjectControllerBase::IsOverPlace() {
    if (onTrigger)
        Checked();
    else if (Backtrack == mySwitch::On)
        SwimBackOnTable(swimBackSeconds);
}

void ObjectControllerBase::Checked() {
    StickerController::CheckAt(otherCollider);
    node().SetPosition(offStage);
}

void ObjectControllerBase::SwimBackOnTable(float time) {
    const auto setOff = [this] {
        AudioController::PlaySound("appear");
        LetGo();
    };
    Tween::Move(node(), positionForBack, time).OnStart(this, setOff).OnComplete(this, &ObjectControllerBase::Settle);
}

void ObjectControllerBase::Sorting(bool raise) {
    // An order of 5 raised twice becomes 205 with countScale at 2; one lowering then takes off 200
    // and restores 5.
    if (sRender) LiftSorting(*sRender, countScale, ordersPerRaise, raise);
}

void ObjectControllerBase::PickUp(Vec3 home) {
    Sorting(true);
    positionForBack = home;
    // Only a scale of exactly 1 is enlarged: with scaleToTouch at 1.2, the first pick-up makes it
    // 1.2, and another before Settle leaves it there.
    if (node().localScale().x == 1) {
        node().SetLocalScale(node().localScale() * scaleToTouch);
        isEnlarged = true;
    }
    focus = true;
}

void ObjectControllerBase::LetGo() {
    EnableColliders(false);
    focus = false;
}

void ObjectControllerBase::Settle() {
    Sorting(false);
    // LetGo switched the colliders off; a complete object keeps them off, so it can't be picked
    // again.
    if (!complete) EnableColliders(true);
    if (std::exchange(isEnlarged, false) && node().localScale().x != 1)
        node().SetLocalScale(node().localScale() / scaleToTouch);
}

void ObjectControllerBase::EnableColliders(bool on) {
    for (const Ref<Engine::Collider>& collider : {touchCollider, collisionCollider})
        if (collider) collider->SetEnabled(on);
}

void ObjectControllerBase::Describe(Engine::Fields& field) {
    field("collisionCollider", collisionCollider);
    field("touchCollider", touchCollider);
    field("sRender", sRender);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("complete", complete);
    field("scaleToTouch", scaleToTouch);
    field("Subscribe_TouchDown", Subscribe_TouchDown);
    field("Subscribe_TouchMove", Subscribe_TouchMove);
    field("Subscribe_TouchUp", Subscribe_TouchUp);
    field("Backtrack", Backtrack);
    field("InitializeInStart", InitializeInStart);
}

}
