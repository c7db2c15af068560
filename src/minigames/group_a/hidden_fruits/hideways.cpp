/*
 * Hides fruit in a landscape, drops it on a tap and keeps changing what is hidden. A new mission
 * makes HidewaysManager fill and lock the hideways, and the active signal unlocks them, so it has
 * to come after the mission. A tap makes a Hideway drop the fruit of its points, each of which
 * later pulls its own back. A repeating call refills one closed hideway at a time.
 */
#include "minigames/group_a/hidden_fruits/hideways.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/hidden_fruits/environment.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "minigames/group_a/hidden_fruits/mission.h"
#include "toolkit/common/player_activity.h"
#include "toolkit/common/utils.h"

namespace Orbek::MiniGame2 {

void HidewayPoint::Describe(Engine::Fields& field) {
    field("hidePoint", hidePoint);
    field("downPoint", downPoint);
}

void HidewayPoint::SetFruit(const Ref<FruitController>& newFruit) {
    // A hide timer left from the last fruit would otherwise pull the new one.
    _hideTween.Kill();
    _isFruitHidden = true;
    fruit = newFruit;
    if (!fruit) return;
    // Fruits are pooled and move between spots, so this has to be removed when the spot lets go,
    // or it would answer for a fruit that lies elsewhere.
    fruit->FruitBeforeCollected.Add(this, &HidewayPoint::FruitBeforeCollectedHandler);
    fruit->node().SetPosition(hidePoint->position());
    fruit->node().SetActive(true);
    fruit->SetClickable(false);
    fruit->locked = false;
}

void HidewayPoint::FruitBeforeCollectedHandler() {
    if (fruit) fruit->FruitBeforeCollected.Remove(this, &HidewayPoint::FruitBeforeCollectedHandler);
    _hideTween.Kill();
    fruit = nullptr;
}

// Only lets go of the fruit; ChangeContent returns it to the pool first, while the spot still
// knows it.
void HidewayPoint::RemoveFruit() {
    if (fruit) {
        fruit->FruitBeforeCollected.Remove(this, &HidewayPoint::FruitBeforeCollectedHandler);
        fruit->SetClickable(false);
    }
    _hideTween.Kill();
    fruit = nullptr;
}

// Locked while it moves. Dropped at 0 s, a fruit lands at 0.4, starts back at 2.4 and is hidden at
// 2.8; until then another drop does nothing.
void HidewayPoint::DropFruit() {
    if (!_isFruitHidden || !fruit) return;
    _isFruitHidden = false;
    fruit->locked = true;
    _hideTween.Kill();
    Tween::Move(&fruit->fruitSpriteRenderer->node(), downPoint->position(), DropDuration)
        .SetEase(Ease::OutBack)
        .OnComplete(this, &HidewayPoint::Landed);
}

void HidewayPoint::Landed() {
    if (!fruit) return;
    _hideTween = Tween::DelayedCall(HideDelay, Clock::Real, this, &HidewayPoint::HideFruit);
    fruit->SetClickable(true);
    fruit->locked = false;
}

void HidewayPoint::HideFruit() {
    if (_isFruitHidden || !fruit) return;
    // Someone has claimed it, so the spot gives it up instead of pulling it back.
    if (fruit->locked) {
        fruit = nullptr;
        return;
    }
    fruit->locked = true;
    fruit->SetClickable(false);
    Tween::Move(&fruit->fruitSpriteRenderer->node(), hidePoint->position(), DropDuration)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] {
            // Set only when the move has ended, so a fruit on its way back can't be dropped or
            // swapped.
            _isFruitHidden = true;
            if (fruit) fruit->locked = false;
        });
}

void Hideway::Describe(Engine::Fields& field) {
    field("hidewayPoints", hidewayPoints);
}

void Hideway::OnCreate() {
    _collider = node().Get<Engine::Collider>();
    _collider->SetEnabled(false);
}

void Hideway::OnEnable() {
    Listen(AnalogTimer::TimeOut, &Hideway::DisableGameHandler);
    Listen(MissionManager::MissionComplete, &Hideway::DisableGameHandler);
}

void Hideway::OnPressed(const Engine::Touch&) {
    if (!IsClose()) return;
    PlayerActivity::OnPlayerActive();
    AudioController::PlaySound("click");
    Vibrate();
    TryToOpen();
}

void Hideway::TryToOpen(Action) {
    if (!IsClose()) return;
    // Ignores further taps and keeps refills away. The second until Reclose outlasts the 0.4 s
    // drop.
    _collider->SetEnabled(false);
    for (const Ref<HidewayPoint>& point : hidewayPoints) point->DropFruit();
    _openTween.Kill();
    _openTween = Tween::DelayedCall(1, Clock::Real, this, &Hideway::Reclose);
}

void Hideway::Reclose() {
    // An emptied hideway must stop counting as a holder of its kind in GetRandomFruitType.
    if (std::ranges::none_of(hidewayPoints, [](const auto& point) { return bool(point->GetCurrentFruit()); }))
        _savingType = FruitsTypes::None;
    _collider->SetEnabled(true);
}

void Hideway::ChangeContent(FruitsTypes newType, FruitsPool& fruitsPool) {
    _savingType = newType;
    if (!hidewayPoints.empty()) {
        // The first point speaks for all, as they are filled together with one kind. Fruit lying
        // out is not snatched away, and the same kind needs no swap.
        if (const Ref<FruitController>& first = hidewayPoints.front()->GetCurrentFruit()) {
            if (!hidewayPoints.front()->IsFruitHidden()) return;
            if (first->fruitType == newType) return;
        }
    }
    _openTween.Kill();
    for (const Ref<HidewayPoint>& point : hidewayPoints) {
        fruitsPool.ReturnToPool(point->GetCurrentFruit());
        point->RemoveFruit();
        // A kind without a queue gives null, which leaves the spot empty.
        point->SetFruit(fruitsPool.GetFromPool(newType));
    }
    _collider->SetEnabled(true);
}

void Hideway::Lock(bool value) {
    _collider->SetEnabled(!value);
}

// A locked hideway also reads as not closed, so refills pass it by.
bool Hideway::IsClose() const {
    return _collider->isEnabled();
}

void Hideway::DisableGameHandler() {
    _openTween.Kill();
    _collider->SetEnabled(false);
}

void HidewayBush::Vibrate() {
    Tween::ShakeRotation(&node(), 0.4f, {.strength = Vec3(0, 0, 36), .vibrato = 3, .randomness = 90, .fadeOut = true});
}

void HidewayLeaf::Vibrate() {
    Tween::Sequence()
        .Append(Tween::Jump(&node(), node().position(), 0.24f, 1, 0.3f))
        .Append(Tween::ShakeRotation(&node(), 0.3f,
                                     {.strength = Vec3(0, 0, 22), .vibrato = 3, .randomness = 90, .fadeOut = true}));
}

void HidewayStone::Vibrate() {
    Tween::Jump(&node(), node().position(), 0.1f, 1, 0.4f);
}

void HidewaysManager::Describe(Engine::Fields& field) {
    field("environment", environment);
    field("hideways", hideways);
}

void HidewaysManager::OnEnable() {
    Listen(GameManager::GameActive, [this](bool active) {
        if (active) LockHideways(false);
    });
    Listen(MissionPanel::ItemsCollected, [this] { LockHideways(true); });
    Listen(MissionManager::MissionInstantiated, &HidewaysManager::PrepareHideways);
}

// Wanted kinds come first, so they win if hideways are few. With A and B wanted, C also in the
// pool and five hideways, the plan is A, B, C and two random repeats.
void HidewaysManager::PrepareHideways(std::vector<FruitsTypes> typesToCollect) {
    FruitsPool& pool = *environment->fruitsPool;
    _fruitsTypes = std::move(typesToCollect);
    for (const FruitsTypes kind : pool.GetFruitsTypes())
        if (std::ranges::find(_fruitsTypes, kind) == _fruitsTypes.end()) _fruitsTypes.push_back(kind);
    while (!_fruitsTypes.empty() && _fruitsTypes.size() < hideways.size())
        _fruitsTypes.push_back(_fruitsTypes[static_cast<std::size_t>(Random::Index(_fruitsTypes.size()))]);

    const std::vector<Ref<Hideway>> shuffled = Utils::Shuffle(hideways).ToList();
    for (std::size_t i = 0; i < shuffled.size() && i < _fruitsTypes.size(); ++i)
        shuffled[i]->ChangeContent(_fruitsTypes[i], pool);
    // ChangeContent may have enabled colliders, so the lock has to follow the filling.
    LockHideways(true);
    Tween::DelayedCall(16, Clock::Real, this, &HidewaysManager::UpdateHideways);
}

void HidewaysManager::UpdateHideways() {
    // Books its next run before it works, so the refills go on every two seconds until the tween
    // is killed.
    Tween::DelayedCall(2, Clock::Real, this, &HidewaysManager::UpdateHideways);
    UpdateOneHideway();
}

void HidewaysManager::UpdateOneHideway() {
    std::vector<Ref<Hideway>> closed = hideways;
    std::erase_if(closed, [](const Ref<Hideway>& hideway) { return !hideway->IsClose(); });
    const std::vector<Ref<Hideway>> shuffled = Utils::Shuffle(closed).ToList();
    if (!shuffled.empty()) shuffled.front()->ChangeContent(GetRandomFruitType(), *environment->fruitsPool);
}

// With up to five hideways holding wanted kinds the pick is a wanted one; from six on it is any
// kind in the pool. Once nothing is wanted the count is 0 and the list empty, which gives None.
FruitsTypes HidewaysManager::GetRandomFruitType() const {
    const std::vector<FruitsTypes> needed = environment->missionManager->missionPanel->GetFruitsToCollect();
    const auto holding = std::ranges::count_if(hideways, [&](const Ref<Hideway>& hideway) {
        return std::ranges::find(needed, hideway->SavingType()) != needed.end();
    });
    const std::vector<FruitsTypes> choices =
        holding <= AmountOfCorrectFruitsOnScene ? needed : environment->fruitsPool->GetFruitsTypes();
    return choices.empty() ? FruitsTypes::None : Random::Pick(choices);
}

FruitsTypes HidewaysManager::GetLeftFruitType() const {
    return environment->missionManager->GetLeftType();
}

void HidewaysManager::LockHideways(bool value) {
    for (const Ref<Hideway>& hideway : hideways) hideway->Lock(value);
}

}
