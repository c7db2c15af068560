/*
 * Carries a tapped object from its background to the walker's hand. The tap sends out a delegate
 * to GivePos through OnGivePosition, and HandPointController calls it with its own node, its
 * sorting and HandIsFull as the one to tell. From then on OnUpdate flies the object a step a frame
 * until it is near enough to be attached. The focus flag, set by the first tap, shuts out later
 * ones and tells the spawn point to let the object go.
 */
#include "minigames/group_b/walking_berries/objects.h"

#include "engine/core/time.h"

namespace Pelkor::MiniGame2 {

namespace {

constexpr int orderPerLift = 10;
constexpr float flightSpeed = 10;
/// Nearer than this, the object is in the hand.
constexpr float arrivalDistance = 1;
constexpr float shrinkSeconds = 0.35f;

}

void ObjectController::OnCreate() {
    spriteRenderer = node().Get<Engine::SpriteRenderer>();
}

void ObjectController::Init(int backgroundId, const ShortInfoObject& entry) {
    backgroundsName = BackgroundsName(backgroundId);
    shortInfo = entry;
    objectsName = ObjectsName(entry.id);
    node().SetLocalPosition(entry.pos);
    SetSorting(entry.sortingLayer, entry.orderInLayer);
    isSearch = entry.isSearch;
    // A spawn point calls Init again on an object that was not taken, so the collider is made the
    // first time and kept.
    if (!collisionCollider) {
        collisionCollider = node().GetOrAdd<Engine::PolygonCollider>();
        collisionCollider->isTrigger = true;
    }
}

void ObjectController::OnTouchDown(const Engine::Gesture& gesture) {
    // The gesture event is shared by all the objects, so each has to check that it is the one
    // picked.
    if (!gesture.Picked(node()) || focus) return;
    ++countScale;
    if (spriteRenderer) spriteRenderer->sortingOrder += orderPerLift;
    // With scaleToTouch 1.2, an object at scale 1 grows to 1.2, while one already at 1.3 is left
    // alone.
    if (node().localScale().x <= scaleToTouch) node().SetLocalScale(node().localScale() * scaleToTouch);
    Checked();
    focus = true;
}

void ObjectController::Checked() {
    OnClick(shortInfo);
    OnGivePosition(GivePosition(this, &ObjectController::GivePos));
}

void ObjectController::GivePos(const Ref<Node>& target, const std::string& layer, int order, const Arrival& arrival) {
    SetSorting(layer, order);
    // Off the background, or it would be carried along when that background is moved to the far
    // end.
    node().SetParent(nullptr);
    parentMove = target;
    callbackMove = arrival;
    move = true;
    if (scaleInHand > 0) Tween::Scale(node(), scaleInHand, shrinkSeconds);
}

void ObjectController::OnUpdate() {
    if (!move) return;
    if (!parentMove) { // The walker is gone with his scene.
        move = false;
        return;
    }
    const Vec3 here = node().position();
    const Vec3 there = parentMove->position();
    // Distance is measured in the plane; depth stays as it was during the flight and is taken from
    // the hand on arrival.
    const Vec2 way = Vec2(there) - Vec2(here);
    const float distance = glm::length(way);
    if (distance < arrivalDistance) {
        move = false;
        node().SetPosition(there);
        node().SetParent(parentMove);
        // The callback sets the wishes being asked; the event after it puts the object itself in
        // the walker's hand, where his eat or throw event will look for it.
        callbackMove(shortInfo);
        OnChangeSceneObject(this);
        return;
    }
    // Capped so that a slow frame can't overshoot: with 3 units left and 0.5 s gone, the step is
    // 3, not 5. The distance is at least arrivalDistance here, so the division below is never by
    // zero.
    const float step = std::min(flightSpeed * Time::delta(), distance);
    node().SetPosition(Vec3(Vec2(here) + way / distance * step, here.z));
}

void ObjectController::SetSorting(const std::string& layer, int order) {
    sortingLayer = layer;
    orderInLayer = order;
    if (!spriteRenderer) return;
    spriteRenderer->sortingLayer = layer;
    spriteRenderer->sortingOrder = order;
}

void ObjectController::Describe(Engine::Fields& field) {
    field("backgroundsName", backgroundsName);
    field("objectsName", objectsName);
    field("shortInfo", shortInfo);
    field("isSearch", isSearch);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("countScale", countScale);
    field("scaleToTouch", scaleToTouch);
    field("scaleInHand", scaleInHand);
    field("collisionCollider", collisionCollider);
}

void HandPointController::TakePosition(const ObjectController::GivePosition& callback) {
    // One order below the hand's, so with orderInLayer 5 the object is drawn at 4, behind what
    // stands at 5.
    callback(Ref<Node>(node()), sortingLayer, orderInLayer - 1, {this, &HandPointController::HandIsFull});
}

void HandPointController::HandIsFull(const ShortInfoObject& info) {
    Log::Info("HandIsFull");
    OnHandFulled(info);
}

void HandPointController::Describe(Engine::Fields& field) {
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
}

}
