/*
 * Drives two characters who bring fruits into play: a mole who throws one when his well is tapped,
 * and a bird who drops one when tapped in flight. A tap on the well runs GetUp, Throw and GoDown
 * as a chain of callbacks. Both characters borrow fruits and curve movers from pools, and return
 * each mover when its curve ends. The flags _hidden and _thingDropped keep a second tap from
 * starting the same action again. Both characters wind down on GameManager::DisableLogic.
 */
#include "minigames/group_a/hidden_fruits/characters.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/hidden_fruits/environment.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"

namespace Orbek::MiniGame2 {

void WellController::OnPressed(const Engine::Touch&) {
    // Once the game is over he stays in the well.
    if (!baltorModel || !baltorModel->isActiveAndEnabled() || !baltorModel->IsHidden()) return;
    GetUpNThrow();
}

void WellController::GetUpNThrow() {
    const Ref<Characters::BaltorModel> baltor = baltorModel;
    // The local Ref is captured by value, so the chain does not depend on this component or its
    // field.
    baltor->GetUp(Action(baltor, [baltor] { baltor->Throw(Action(baltor, &Characters::BaltorModel::GoDown)); }));
}

}

namespace Orbek::MiniGame2::Characters {

namespace {

constexpr float arc = 3;
constexpr int droppedOrder = 20;
constexpr float dropReach = 5;
constexpr float flightsApart = 18;
constexpr float goingAway = 3;
constexpr float thrownFruitLies = 2;

// For (0, 0, 0) and (4, 2, 0) this gives (2, 1, 0); a caller that adds arc to the height gets (2,
// 4, 0) as the middle of its curve.
Vec3 Midpoint(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}

}

void BaltorModel::Describe(Engine::Fields& field) {
    FamilyCharacterModel::Describe(field);
    field("environment", environment);
    field("upPosition", upPosition);
    field("downPosition", downPosition);
    field("leftFruitPoint", leftFruitPoint);
    field("rightFruitPoint", rightFruitPoint);
    field("inWellPoint", inWellPoint);
}

void BaltorModel::OnEnable() {
    FamilyCharacterModel::OnEnable();
    Listen(GameManager::DisableLogic, &BaltorModel::DisableLogicHandler);
}

void BaltorModel::GetUp(Action callback) {
    _hidden = false;
    const Ref<Node>& camera = environment->mainCamera;
    // True when the camera is to his left, as with the camera at x = 2 and him at 5, and false
    // when there is no camera. ThrowThing picks the landing point by the way he faces.
    SetFaceDirection(camera && camera->position().x < node().position().x);
    Tween::Move(&node(), upPosition->position(), MoveDuration).SetEase(Ease::OutBack).OnComplete(callback);
}

void BaltorModel::Throw(Action callback) {
    AudioController::PlaySound("click");
    ThrowThing();
    const Entry entry = animationState().SetAnimation(HANDS_TRACKINDEX, _animations.Throw(), false);
    entry->OnComplete.Add(this, [this, callback] {
        EndHandsAnimation();
        callback();
    });
}

void BaltorModel::GoDown() {
    Tween::Move(&node(), downPosition->position(), MoveDuration).SetEase(Ease::InBack).OnComplete(this, [this] {
        _hidden = true;
    });
}

void BaltorModel::AnimationStateEventHandler(Engine::TrackEntry& entry, const std::string& event) {
    FamilyCharacterModel::AnimationStateEventHandler(entry, event);
    if (event != "Throw") return;
    Log::Info("Baltor throw");
    ThrowThing();
}

void BaltorModel::ThrowThing() {
    const FruitsTypes kind = environment->hidewaysManager->GetRandomFruitType();
    // With no type to throw or no fruit in the pool, nothing flies, but Throw still plays its
    // animation and he sinks as usual.
    if (kind == FruitsTypes::None) return;
    const Ref<FruitController> fruit = environment->fruitsPool->GetFromPool(kind);
    if (!fruit) return;
    // Borrowed only once there is a fruit, so the returns above can't leave a mover out of its
    // pool.
    const Ref<BazierCurveQuadraticController> mover =
        environment->bazierCurvesPool->GetBazierCurveQuadraticController();

    const Vec3 start = HandLeftBone() ? HandLeftBone().position() : node().position();
    const Vec3 end = (facingLeft ? leftFruitPoint : rightFruitPoint)->position();
    // Placed before it is activated, so it does not appear for a moment where it last lay.
    fruit->node().SetPosition(start);
    fruit->node().SetActive(true);
    mover->SetMovableTransform(fruit->node());
    mover->SetSpeed(FruitFallSpeed);
    mover->SetCurves({Curve4(start, Midpoint(start, end) + Vec3(0, arc, 0), end)});
    mover->MoveByCurve(Action(this, [this, fruit, mover] { Landed(fruit, mover); }));
}

void BaltorModel::Landed(const Ref<FruitController>& fruit, const Ref<BazierCurveQuadraticController>& mover) {
    // Returned before the fruit is tested, so the mover gets back even if the fruit is gone.
    environment->bazierCurvesPool->ReturnToPool(mover);
    if (!fruit) return;
    fruit->SetClickable(true);
    // Clears what an earlier landing of this fruit may have left; otherwise its old timer and
    // handler would outlive the overwritten entry.
    Forget(fruit);
    // Claimed by the child, the fruit is no longer his to take back.
    Lying& lying = _lying[fruit];
    // Kept in the entry because Forget needs the same Action to remove it from the event.
    lying.claimed = Action(this, [this, fruit] { Forget(fruit); });
    // The claim and this 2 s timer race: whichever comes first goes through Forget, which cancels
    // the other.
    lying.fallBack = Tween::DelayedCall(thrownFruitLies, Clock::Real, this, [this, fruit] { FallBack(fruit); });
    fruit->FruitBeforeCollected.Add(lying.claimed);
}

void BaltorModel::Forget(const Ref<FruitController>& fruit) {
    const auto lying = _lying.find(fruit);
    // A fruit with no entry is fine, so callers need not check. For the others, the timer and the
    // handler are taken down through the iterator, which the erase at the end makes invalid.
    if (lying == _lying.end()) return;
    lying->second.fallBack.Kill();
    if (fruit) fruit->FruitBeforeCollected.Remove(lying->second.claimed);
    _lying.erase(lying);
}

void BaltorModel::FallBack(const Ref<FruitController>& fruit) {
    Forget(fruit);
    // A fruit that is locked or inactive by now is in other hands and is left alone.
    if (!fruit || fruit->locked || !fruit->node().isActive()) return;
    // Held for the whole way back into the well, and released just before the fruit returns to its
    // pool so that it is not handed out locked.
    fruit->locked = true;
    const Ref<BazierCurvesPool>& movers = environment->bazierCurvesPool;
    const Ref<BazierCurveQuadraticController> mover = movers->GetBazierCurveQuadraticController();
    const Vec3 from = fruit->node().position();
    const Vec3 to = inWellPoint->position();
    mover->SetMovableTransform(fruit->node());
    mover->SetCurves({Curve4(from, Midpoint(from, to) + Vec3(0, arc, 0), to)});
    mover->MoveByCurve(Action(this, [this, fruit, mover] {
        environment->bazierCurvesPool->ReturnToPool(mover);
        if (!fruit) return;
        fruit->locked = false;
        environment->fruitsPool->ReturnToPool(fruit);
    }));
}

// Either way he ends up inactive or disabled, which WellController tests, so later taps no longer
// call him up.
void BaltorModel::DisableLogicHandler() {
    if (_hidden) {
        node().SetActive(false);
        return;
    }
    Tween::DelayedCall(0, Clock::Real, this, &BaltorModel::GoDown).OnComplete(this, [this] { SetEnabled(false); });
}

void WennaModel::Describe(Engine::Fields& field) {
    FamilyCharacterModel::Describe(field);
    field("environmentsManager", environmentsManager);
    field("bazierCurvesPool", bazierCurvesPool);
    field("explosionParticlesPool", explosionParticlesPool);
    field("fruitsPool", fruitsPool);
    field("flyingSpeed", flyingSpeed);
    field("defaultPoint", defaultPoint);
    field("endPoint", endPoint);
    field("upPoint", upPoint);
    field("inBasketPoint", inBasketPoint);
    field("fruitDownPoint", fruitDownPoint);
}

void WennaModel::OnEnable() {
    FamilyCharacterModel::OnEnable();
    Listen(GameManager::DisableLogic, &WennaModel::DisableLogicHandler);
}

void WennaModel::OnStart() {
    FlyEveryTime();
}

void WennaModel::FlyEveryTime() {
    // Fires once; EndFlying calls this method again. The 18 s therefore run from the end of one
    // flight to the start of the next: at flyingSpeed 5 a flight lasts 0.2 s, and starts are 18.2
    // s apart.
    Tween::DelayedCall(flightsApart, Clock::Real, this, &WennaModel::FlyAlongScene);
}

void WennaModel::FlyAlongScene() {
    AudioController::PlaySound("wings", Zelk::StreamGroup::FX, 1, true);
    // Allows one tap for this flight; DropThingAndGoAway and EndFlying both set it again.
    _thingDropped = false;
    // GoAway shifts endPoint, so its resting place is noted here for EndFlying and GoAway to
    // restore.
    _endPointPosition = endPoint->localPosition();
    const Vec3 from = defaultPoint->position();
    _curveController = bazierCurvesPool->GetBazierCurveQuadraticController();
    _curveController->SetMovableTransform(node());
    _curveController->SetSpeed(flyingSpeed);
    // The last point is passed as a node, not a position, because GoAway moves that node while she
    // may still be in flight.
    _curveController->SetCurves({Curve3Last(from, Midpoint(from, endPoint->position()), endPoint)});
    _curveController->MoveByCurve(Action(this, &WennaModel::EndFlying));
}

void WennaModel::EndFlying() {
    AudioController::StopSound("wings");
    _thingDropped = true;
    endPoint->SetLocalPosition(_endPointPosition);
    // Emptying the member is what makes IsFlying report false.
    bazierCurvesPool->ReturnToPool(std::exchange(_curveController, nullptr));
    FlyEveryTime();
}

void WennaModel::OnPressed(const Engine::Touch&) {
    if (_thingDropped) return;
    AudioController::PlaySound("click");
    DropThingAndGoAway();
}

void WennaModel::DropThingAndGoAway() {
    // Set before the checks below, so a tap that finds no fruit to give still uses up this
    // flight's chance.
    _thingDropped = true;
    const Ref<HidewaysManager>& hideways = environmentsManager->currentHidewaysManager;
    const FruitsTypes kind = hideways ? hideways->GetLeftFruitType() : FruitsTypes::None;
    if (kind == FruitsTypes::None) return;
    const Ref<FruitController> fruit = fruitsPool->GetFromPool(kind);
    if (!fruit) return;
    fruit->node().SetActive(true);
    fruit->locked = true;
    fruit->fruitSpriteRenderer->sortingOrder = droppedOrder;

    const Vec3 start = inBasketPoint->position();
    const Vec3 down = fruitDownPoint->position();
    // Lands dropReach to the right of the basket at the height of fruitDownPoint: from a basket at
    // (2, 6) with that point at y = -3, the end is (7, -3, 0).
    const Vec3 end{start.x + dropReach, down.y, 0};
    const Ref<BazierCurveQuadraticController> mover = bazierCurvesPool->GetBazierCurveQuadraticController();
    mover->SetMovableTransform(fruit->node());
    mover->SetCurves({Curve4(start, Midpoint(start, down) + Vec3(arc, arc, 0), end)});

    const Ref<Engine::ParticleSystem> burst = explosionParticlesPool->GetFromPool();
    // Parented first, because the local position set next is relative to the basket point.
    burst->node().SetParent(inBasketPoint, Engine::Keep::LocalPose);
    burst->node().SetLocalPosition(Vec3(1, 0, 0));
    burst->Play();

    mover->MoveByCurve(Action(this, [this, fruit, mover, burst] {
        bazierCurvesPool->ReturnToPool(mover);
        if (burst) explosionParticlesPool->ReturnToPool(burst);
        if (!fruit) return;
        // Undoes the raised drawing order and the lock that the fruit had while falling.
        fruit->fruitSpriteRenderer->sortingOrder = 0;
        fruit->locked = false;
        fruit->SetClickable(true);
        GoAway();
    }));
}

void WennaModel::GoAway() {
    // Moves the end of her path rather than her own node, which the mover controls during a
    // flight.
    Tween::Move(endPoint, upPoint->position(), goingAway).OnComplete(this, [this] {
        endPoint->SetLocalPosition(_endPointPosition);
    });
}

void WennaModel::DisableLogicHandler() {
    Tween::DelayedCall(0, Clock::Real, this, &WennaModel::GoAway).OnComplete(this, [this] { SetEnabled(false); });
}

}
