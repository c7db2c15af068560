/*
 * Takes each fruit from the pool to the panel and back. FruitsPool keeps a queue of idle copies
 * per kind, and a tap on a clickable fruit raises FruitClicked. FruitsCollector then asks the
 * panel for a cell, flies the fruit there with a borrowed mover and trail, and on arrival gives
 * all three back to their pools. The locked flag marks a fruit as claimed for the whole flight.
 */
#include "minigames/group_a/hidden_fruits/fruits.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "minigames/group_a/hidden_fruits/mission.h"
#include "toolkit/common/player_activity.h"

namespace Orbek::MiniGame2 {

namespace {

const Vec3 idlePlace{0, 300, 0};
constexpr int flyingOrder = 60;

}

void FruitController::Describe(Engine::Fields& field) {
    field("fruitSpriteRenderer", fruitSpriteRenderer);
    field("fruitType", fruitType);
}

void FruitController::OnCreate() {
    _collider = node().Get<Engine::Collider>();
    if (_collider) _collider->SetEnabled(false);
}

// The flag and the collider change together; a fruit without a collider still obeys the flag.
void FruitController::SetClickable(bool value) {
    _clickable = value;
    if (_collider) _collider->SetEnabled(value);
}

void FruitController::OnPressed(const Engine::Touch&) {
    PlayerActivity::OnPlayerActive();
    if (!_clickable) return;
    // Switched off before the event, so a second tap can't send the same fruit twice. It becomes
    // clickable again when it next lands.
    SetClickable(false);
    FruitClicked(Ref<FruitController>(this));
}

// Must run before ReturnToPool, which turns the renderer on again; the other way round the pooled
// fruit would come back invisible.
void FruitController::Collected() {
    SetClickable(false);
    fruitSpriteRenderer->sortingOrder = 0;
    fruitSpriteRenderer->SetEnabled(false);
}

void FruitsPool::Describe(Engine::Fields& field) {
    field("fruitsParent", fruitsParent);
    field("fruitsTemplates", fruitsTemplates);
}

void FruitsPool::OnCreate() {
    for (const Ref<Node>& fruitTemplate : fruitsTemplates) {
        const FruitsTypes kind = fruitTemplate->Get<FruitController>()->fruitType;
        // Lookups by kind stop at the first match, so a second template of a kind could never be
        // reached.
        if (std::ranges::any_of(_queuesDictionary, [&](const auto& queue) { return queue.first == kind; }))
            throw std::invalid_argument(fmt::format("A second fruit template of the kind {}", Engine::EnumName(kind)));
        auto& queue = _queuesDictionary.emplace_back(kind, std::deque<Ref<FruitController>>{}).second;
        for (int i = 0; i < 2; ++i) queue.push_back(InstantiateFruit(fruitTemplate));
    }
}

Ref<Node> FruitsPool::TemplateOf(FruitsTypes kind) const {
    for (const Ref<Node>& fruitTemplate : fruitsTemplates)
        if (fruitTemplate->Get<FruitController>()->fruitType == kind) return fruitTemplate;
    return nullptr;
}

std::vector<FruitsTypes> FruitsPool::GetFruitsTypes() const {
    std::vector<FruitsTypes> kinds;
    for (const auto& [kind, queue] : _queuesDictionary) kinds.push_back(kind);
    return kinds;
}

// Hands out an inactive fruit; the caller places and activates it. When both first copies of a
// kind are out, a third request makes a new one, and the pool keeps it once it is returned.
Ref<FruitController> FruitsPool::GetFromPool(FruitsTypes kind) {
    const auto entry = std::ranges::find(_queuesDictionary, kind, &decltype(_queuesDictionary)::value_type::first);
    if (entry == _queuesDictionary.end()) return nullptr;
    auto& queue = entry->second;
    // A copy may have gone with its node; such a one is passed over.
    while (!queue.empty()) {
        const Ref<FruitController> fruit = queue.front();
        queue.pop_front();
        if (fruit) return fruit;
    }
    if (const Ref<FruitController> fruit = InstantiateFruit(kind)) return fruit;
    throw std::invalid_argument(fmt::format("Incorrect fruit type! *'{}'", Engine::EnumName(kind)));
}

// Null and kinds without a queue are ignored. The locked and clickable flags are left as they are,
// since HidewayPoint::SetFruit resets them.
void FruitsPool::ReturnToPool(const Ref<FruitController>& fruit) {
    if (!fruit) return;
    const auto entry =
        std::ranges::find(_queuesDictionary, fruit->fruitType, &decltype(_queuesDictionary)::value_type::first);
    if (entry == _queuesDictionary.end()) return;
    // A move of its last use must not carry it off when it is next handed out.
    Tween::KillAllOf(fruit->node());
    fruit->fruitSpriteRenderer->SetEnabled(true);
    fruit->node().SetActive(false);
    fruit->node().SetPosition(idlePlace);
    entry->second.push_back(fruit);
}

Ref<FruitController> FruitsPool::InstantiateFruit(FruitsTypes kind) {
    const Ref<Node> fruitTemplate = TemplateOf(kind);
    return fruitTemplate ? InstantiateFruit(fruitTemplate) : nullptr;
}

Ref<FruitController> FruitsPool::InstantiateFruit(const Ref<Node>& fruitTemplate) {
    const Ref<Node> copy = fruitTemplate->InstantiateAt(idlePlace, fruitsParent);
    copy->SetLocalRotation(Vec3(0));
    const Ref<FruitController> fruit = copy->Get<FruitController>();
    // The number is random, so two copies can share a name; don't look a fruit up by it.
    copy->name = fmt::format("Clone of {} id {}", Engine::EnumName(fruit->fruitType), Random::Range(10, 99));
    copy->SetActive(false);
    return fruit;
}

void FruitsCollector::Describe(Engine::Fields& field) {
    field("missionPanel", missionPanel);
    field("pathParticlesPool", pathParticlesPool);
    field("fruitsPool", fruitsPool);
    field("bazierCurvesPool", bazierCurvesPool);
}

void FruitsCollector::OnEnable() {
    Listen(FruitController::FruitClicked, &FruitsCollector::FruitClickedHandler);
    Listen(GameManager::DisableLogic, [this] { _closed = true; });
}

void FruitsCollector::FruitClickedHandler(Ref<FruitController> fruit) {
    if (_closed || !fruit || fruit->locked) return;
    // Claimed before the panel is asked, so a repeated event for this fruit ends at the check
    // above.
    fruit->locked = true;
    const Ref<Node> target = missionPanel->GetFruitTarget(fruit->fruitType);
    if (!target) {
        fruit->locked = false;
        // Not one the panel asks for: it shakes its head, so that the touch is still answered.
        Tween::ShakeRotation(&fruit->node(), 0.4f, {.strength = Vec3(0, 0, 18), .vibrato = 6});
        return;
    }

    // The spot forgets the fruit and kills its hide timer here, so neither a refill nor the timer
    // can touch it in flight.
    fruit->OnFruitBeforeCollected();
    fruit->locked = true;
    const Vec3 from = fruit->node().position();
    // The midpoint pushed one unit to the right, which bends the path. From (0, 0, 0) to (4, 6, 0)
    // the control point is (3, 3, 0), and halfway the fruit passes (2.5, 3, 0).
    const Vec3 control = (from + target->position()) * 0.5f + Vec3(1, 0, 0);
    fruit->fruitSpriteRenderer->sortingOrder = flyingOrder;
    AudioController::PlaySound("stars fly");

    const Ref<Engine::ParticleSystem> trail = pathParticlesPool->GetFromPool();
    trail->Stop();
    trail->node().SetParent(fruit->node(), Engine::Keep::LocalPose);
    trail->node().SetLocalPosition(Vec3(0));
    trail->node().SetLocalScale(Vec3(0.8f, 0.8f, 0));
    trail->Play();

    const Ref<BazierCurveQuadraticController> mover = bazierCurvesPool->GetBazierCurveQuadraticController();
    mover->SetMovableTransform(fruit->node());
    mover->SetCurves({Curve3Last(from, control, target)});
    // The callback holds the fruit, mover and trail, so that Arrive can give back just what this
    // flight borrowed.
    mover->MoveByCurve(Action(this, [this, fruit, mover, trail] { Arrive(fruit, mover, trail); }));
}

void FruitsCollector::Arrive(const Ref<FruitController>& fruit, const Ref<BazierCurveQuadraticController>& mover,
                             const Ref<Engine::ParticleSystem>& trail) {
    // The mover and trail go back first, even if the fruit itself is gone by now. The trail is
    // also a child of the fruit, so it has to leave before the fruit is switched off.
    bazierCurvesPool->ReturnToPool(mover);
    if (trail) {
        trail->Stop();
        pathParticlesPool->ReturnToPool(trail);
    }
    if (!fruit) return;
    fruit->Collected();
    fruitsPool->ReturnToPool(fruit);
    // A fruit that lands after the end is still pooled, but no longer counted.
    if (!_closed) missionPanel->CollectFruit(*fruit);
    fruit->locked = false;
}

}
