/*
 * Lets a dragged thing find a guest and be taken or sent home. Trigger contact remembers a
 * collider with the guests' tag, Checked asks the guest found among its parents, and his answer
 * comes to Callback: with a hand the thing is hung on it, without one it swims back to the place
 * stored at pick-up.
 */
#include "minigames/group_b/big_and_small/thing_controller.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/big_and_small/personage_controller.h"

namespace Pelkor::MiniGame4 {

namespace {

constexpr float intoHandSeconds = 0.3f;

}

void ThingController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("nameThing", nameThing);
    field("size", size);
    field("isSearch", isSearch);
    field("TagFilter", TagFilter);
}

const Asset<Engine::Sprite>& ThingController::picture() const {
    const Ref<Engine::SpriteRenderer> renderer = sRender ? sRender : node().Get<Engine::SpriteRenderer>();
    return renderer->sprite;
}

void ThingController::OnTouchDown(const Gesture& gesture) {
    // The way back is kept in the frame's space, so that it holds while the frame moves.
    if (IsPickedBy(gesture)) PickUp(node().localPosition());
}

void ThingController::OnTriggerStay(Engine::Collider& other) {
    if (otherCollider) {
        if (other.node().tag == otherCollider->node().tag) onTrigger = true;
    } else if (other.node().tag == TagFilter) {
        // The first match is stored; later contacts with the same tag raise onTrigger but leave
        // this collider in place.
        otherCollider = &other;
        onTrigger = true;
    }
}

void ThingController::Checked() {
    if (!otherCollider) return;
    const auto guest = otherCollider->node().GetInParents<PersonageController>();
    if (!guest) {
        Log::Info("###  PersonageController is NULL");
        return;
    }
    guest->CheckThing(size, nameThing, {this, &ThingController::Callback});
}

void ThingController::Callback(const Ref<Node>& hand, const Ref<Engine::Renderer>& handRender) {
    if (!hand) {
        SwimBackOnTable(swimBackSeconds);
        return;
    }
    AudioController::PlaySound("appear");
    node().SetParent(hand);
    // The order is set outright, so the lift of the pick-up is spent: a later way back must not lower it again.
    countScale = 0;
    sRender->sortingLayer = handRender->sortingLayer;
    // One below the hand's renderer on the same layer puts the thing just behind it: a hand at
    // order 5 gives 4.
    sRender->sortingOrder = handRender->sortingOrder - 1;
    // The hand is already the parent, so local zero is the hand point itself.
    Tween::LocalMove(node(), Vec3(0), intoHandSeconds);
}

void ThingController::SwimBackOnTable(float time) {
    Tween::LocalMove(node(), positionForBack, time).OnStart(this, [this] { LetGo(); }).OnComplete(this, [this] {
        Settle();
    });
}

}
