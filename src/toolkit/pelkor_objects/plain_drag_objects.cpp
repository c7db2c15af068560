/*
 * Drags objects with a lighter set of steps than ObjectControllerBase, shared by background
 * objects and by the copy pulled out of a sticker list. PickUp stores home, order and scale
 * changes; a release goes through IsOverShadow to Checked, or to a tween home that ends in Settle.
 * ObjectController is filled from a record and reacts to touches, while SightController is started
 * by Init, which already puts it in the finger's hold, and tells its list button when to show.
 */
#include "toolkit/pelkor_objects/plain_drag_objects.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "toolkit/pelkor_objects/sticker_controller.h"

namespace Pelkor {

namespace {

constexpr int ordersPerRaise = 10;
/// A copy this near to where it came from has not left the list yet.
constexpr float listReach = 1;

}

void PlainDragObject::PickUp() {
    LiftSorting(*sRender, countScale, ordersPerRaise, true);
    positionForBack = node().position();
    // The flag, not the scale, guards against growing twice, so sizes other than 1 are enlarged
    // too: with scaleToTouch at 1.2, a scale of 0.5 becomes 0.6, and Settle divides it back to
    // 0.5.
    if (!isEnlarged && node().localScale().x <= scaleToTouch) {
        node().SetLocalScale(node().localScale() * scaleToTouch);
        isEnlarged = true;
    }
    focus = true;
}

void PlainDragObject::IsOverShadow() {
    if (onTrigger)
        Checked();
    else
        SwimBackOnTable(swimBackSeconds);
}

void PlainDragObject::Checked() {
    StickerController::CheckAt(otherCollider);
    node().SetPosition(offStage);
}

void PlainDragObject::SwimBackOnTable(float time) {
    const auto setOff = [this] {
        EnableColliders(false);
        focus = false;
    };
    Tween::Move(node(), positionForBack, time).OnStart(this, setOff).OnComplete(this, &PlainDragObject::Settle);
}

void PlainDragObject::Settle() {
    LiftSorting(*sRender, countScale, ordersPerRaise, false);
    if (!complete) EnableColliders(true);
    if (std::exchange(isEnlarged, false)) node().SetLocalScale(node().localScale() / scaleToTouch);
}

void PlainDragObject::EnableColliders(bool on) {
    for (const Ref<Engine::Collider>& collider : {touchCollider, collisionCollider})
        if (collider) collider->SetEnabled(on);
}

void PlainDragObject::Describe(Engine::Fields& field) {
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("isSearch", isSearch);
    field("collisionCollider", collisionCollider);
    field("touchCollider", touchCollider);
    field("scaleToTouch", scaleToTouch);
}

void ObjectController::Init(int bgID, const ShortInfoObject& ob) {
    backgroundsName = BackgroundsName(bgID);
    objectsName = ObjectsName(ob.id);
    SetSprite(RequireById(ObjectDatabase::GetDatabase()->objects, ob.id).ico);
    SetPosition(ob.pos);
    SetSortingLayer(ob.sortingLayer);
    SetOrderInLayer(ob.orderInLayer);
    SetIsSearch(ob.isSearch);
    collisionCollider = node().Add<Engine::PolygonCollider>();
}

void ObjectController::OnTouchDown(const Gesture& gesture) {
    if (gesture.Picked(node()) && !focus) PickUp();
}

void ObjectController::OnTouchMove(const Gesture& gesture) {
    if (focus) node().SetPosition(gesture.WorldPoint(dragDepth));
}

void ObjectController::OnTouchUp(const Gesture& gesture) {
    if (!gesture.Picked(node()) || !focus) return;
    IsOverShadow();
    focus = false;
}

void ObjectController::Describe(Engine::Fields& field) {
    PlainDragObject::Describe(field);
    field("backgroundsName", backgroundsName);
    field("objectsName", objectsName);
}

void SightController::OnCreate() {
    PlainDragObject::OnCreate();
    // A later copy leaves Instance alone, so whoever uses it keeps reaching the first one.
    if (!Instance) Instance = this;
}

void SightController::OnEnable() {
    Listen(Engine::Gestures::OnTouchHeld, &SightController::OnTouchMove);
    Listen(Engine::Gestures::OnTouchEnd, &SightController::OnTouchUp);
}

void SightController::Init(StickersName stickersName, const Ref<BttnController>& button) {
    currentStickersName = stickersName;
    sticker = button;
    sightPosition = Engine::Camera::main()->ScreenToWorld(Engine::Input::pointerPosition());
    // Has to come before PickUp, which records the current position as home; a failed drop then
    // swims back to the point where the finger went down.
    node().SetPosition(Vec3(sightPosition, 0));
    Log::Info("OnTouchDown 3333");
    PickUp();
}

void SightController::OnTouchMove(const Gesture& gesture) {
    // Until Init has run, focus is false, and this return keeps the unset sticker from being used.
    if (!focus) return;
    myGesture = gesture;
    node().SetPosition(gesture.WorldPoint(dragDepth));
    // From a start at (0, 0), a copy at (0.6, 0.6) is about 0.85 away and passes true; at (0.8,
    // 0.8) it is about 1.13 away and passes false.
    sticker->CheckEnable(glm::distance(Vec2(node().position()), sightPosition) < listReach);
}

void SightController::OnTouchUp() {
    // Each hold is released once, wherever the finger is: unlike ObjectController, this does not
    // ask whether the touch picks the node.
    if (std::exchange(focus, false)) IsOverShadow();
}

void SightController::OnTriggerStay(Engine::Collider& other) {
    if (other.node().tag != confessionTag) return;
    otherCollider = other;
    onTrigger = true;
}

void SightController::OnTriggerExit(Engine::Collider&) {
    // Leaving any collider forgets the place; the next OnTriggerStay with the right tag sets it
    // again.
    if (std::exchange(onTrigger, false)) otherCollider = nullptr;
}

void SightController::Checked() {
    PlainDragObject::Checked();
    OnPointerDown(true);
}

// Reached only when the swim back ends. A successful drop goes through Checked instead, and leaves
// the button as OnTouchMove last set it.
void SightController::Settle() {
    PlainDragObject::Settle();
    sticker->CheckEnable(true);
    node().SetPosition(offStage);
}

void SightController::Describe(Engine::Fields& field) {
    PlainDragObject::Describe(field);
    field("confessionTag", confessionTag);
}

}
