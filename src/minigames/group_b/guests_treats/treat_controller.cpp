/*
 * Turns a tap on a table treat into a question and acts on the answer. OnTouchDown lifts the treat
 * and asks whether it is wanted; CallBackTouch then asks the silhouettes for a place and either
 * flies the treat there or lets it settle back. Landing fires OnHideShadow, which leads through
 * the silhouette to the guest's count. The second TreatController, in Pelkor, asks no such
 * questions and shares only the drop test, AcceptsSilhouette.
 */
#include "minigames/group_b/guests_treats/treat_controller.h"

#include "minigames/group_b/guests_treats/shadow_controller.h"
#include "toolkit/records/persistable_so.h"

namespace Pelkor::MiniGame3 {

namespace {

constexpr float settleDelay = 0.3f;
constexpr float flightSeconds = 0.3f;
constexpr float popBackSeconds = 0.01f;
constexpr int ordersPerLift = 10;

}

void TreatController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("treatsName", treatsName);
}

void TreatController::OnStart() {
    if (PersistableSO::Instance) _kitchen = PersistableSO::Instance->KitchenDatabase;
    database = Engine::Resources::Load<KitchenDatabase>("Databases/MiniGame3/KitchenDatabase");
    InitColliders();
}

void TreatController::Init(int) {
    InitColliders();
}

void TreatController::OnTouchDown(const Gesture& gesture) {
    if (!IsPickedBy(gesture)) return;
    PickUp(node().position());
    // Cleared before the question because the flag is read straight after it: an answer has to
    // come within the call, or it counts as a no.
    answered = false;
    OnCallBackTouchDelegate(treatsName, {this, &TreatController::CallBackTouch});
    // Nobody asks for anything once the last guest has gone.
    if (!answered) CallBackTouch(false);
}

void TreatController::CallBackTouch(bool right) {
    answered = true;
    if (right) {
        // Forgets the place found for an earlier tap, so that only a silhouette answering now can
        // start a flight.
        shadowPosition.reset();
        OnGetShadowPosition(treatsName, {this, &TreatController::ShadowAt});
        // A wanted treat that finds no silhouette would otherwise stay up for good.
        if (shadowPosition) {
            Move(*shadowPosition);
            return;
        }
    }
    // Reached by an unwanted treat and by a wanted one without a silhouette alike.
    Tween::DelayedCall(settleDelay, Clock::Real, this, &TreatController::SettleBack);
}

void TreatController::ShadowAt(Vec3 position) {
    // When several silhouettes stand for the same treat, each of them answers; the first place is
    // kept.
    if (!shadowPosition) shadowPosition = position;
}

void TreatController::SettleBack() {
    Sorting(false);
    // Dividing by scaleToTouch undoes an enlargement by that factor. A treat already at 1 is left
    // alone, since the division would change its proper size.
    if (node().localScale().x != 1) node().SetLocalScale(node().localScale() / scaleToTouch);
    focus = false;
}

void TreatController::Move(Vec3 position) {
    Tween::Move(node(), position, flightSeconds).OnComplete(this, [this] {
        // Fired before the way back, so the guest counts the treat while it is still over the
        // silhouette.
        OnHideShadow(treatsName);
        SwimBackOnTable(popBackSeconds);
    });
}

void TreatController::Sorting(bool raise) {
    if (!sRender) return;
    LiftSorting(*sRender, countScale, ordersPerLift, raise);
    // The layer changes along with the order, in both directions, so each raise needs a matching
    // call with false.
    sRender->sortingLayer = raise ? "Personage" : "Default";
}

void TreatController::OnTriggerStay(Engine::Collider& other) {
    if (AcceptsSilhouette(*this, treatsName, other)) onTrigger = true;
}

void TreatController::Checked() {
    // otherCollider is filled in by AcceptsSilhouette. Without one there is no silhouette to tell,
    // and the treat just goes back.
    if (otherCollider)
        if (const auto silhouette = otherCollider->node().Get<ShadowController>()) silhouette->Check();
    SwimBackOnTable(popBackSeconds);
}

// Changes the treat as well as testing it: the first silhouette with the right name is kept in
// otherCollider, and later calls compare tags with that one instead of names.
bool AcceptsSilhouette(ObjectControllerBase& treat, TreatsName name, Engine::Collider& other) {
    if (treat.otherCollider) return other.node().tag == treat.otherCollider->node().tag;
    const auto silhouette = other.node().Get<ShadowController>();
    if (!silhouette || silhouette->treatsName != name) return false;
    treat.otherCollider = &other;
    return true;
}

}

namespace Pelkor {

void TreatController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("kitchensName", kitchensName);
    field("treatsName", treatsName);
}

void TreatController::Init(int kitchenID, const ShortInfoTreat& info) {
    kitchensName = static_cast<KitchensName>(kitchenID);
    treatsName = static_cast<TreatsName>(info.id);
    // An unknown id leaves the picture as it was, while the name and the place are still set.
    if (const Treat* treat = PersistableSO::Instance->TreatDatabase->GetTreat(info.id)) SetSprite(treat->ico);
    SetPosition(info.pos);
    InitColliders();
}

void TreatController::OnTriggerStay(Engine::Collider& other) {
    if (MiniGame3::AcceptsSilhouette(*this, treatsName, other)) onTrigger = true;
}

void TreatController::Checked() {
    if (otherCollider)
        if (const auto silhouette = otherCollider->node().Get<MiniGame3::ShadowController>()) silhouette->Check();
    // Returns in one step, with no tween.
    node().SetPosition(positionForBack);
}

}
