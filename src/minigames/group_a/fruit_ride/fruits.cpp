/*
 * Moves fruits from a pool onto the passing strips, and from there into the rider's basket. A
 * trigger makes MicroScenesManager place the next strip, which fills its bushes from FruitsPool; a
 * touch raises FruitClicked, and the collector flies the fruit along a curve and raises
 * FruitCollected when it lands. Bad fruits are eaten out of the basket one at a time. Fruits,
 * trails and curve movers are reused, so whatever is taken out has to be given back once, and a
 * fruit's state is reset through SetVisible.
 */
#include "minigames/group_a/fruit_ride/fruits.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/fruit_ride/managers.h"
#include "minigames/group_a/fruit_ride/riders.h"

#include <algorithm>

namespace Project::Scripts::MiniGame10 {

namespace {

constexpr int flyingOrder = 44;
// One above flyingOrder, so that a fruit being eaten is drawn over those still in flight.
constexpr int eatenOrder = 45;
constexpr float highFlightFrom = 5.5f;
constexpr float orderBackAfter = 0.7f;
// This many fruits can fly at once before another mover has to be added.
constexpr int moversPerBasket = 3;
constexpr int trailsAtStart = 4;

}

namespace Controllers {

void FruitController::OnCreate() {
    _renderer = node().Get<Engine::SpriteRenderer>();
    // The order set in the scene is kept, because a flight changes it and SetVisible has to put it
    // back.
    if (_renderer) _rendererSortingOrder = _renderer->sortingOrder;
}

void FruitController::OnEnable() {
    Listen(Engine::Gestures::OnTouchStart, &FruitController::OnTouchDown);
}

void FruitController::OnTouchDown(const Engine::Gesture& gesture) {
    // Each fruit hears every touch and answers only to those on its own node. One already in
    // flight ignores them, so it cannot be collected twice.
    if (gesture.Picked(node()) && !flying) FruitClicked(this);
}

// Showing and hiding both end any flight state, so a reused fruit can be touched again and is
// drawn at its own order.
void FruitController::SetVisible(bool visible) {
    node().SetActive(visible);
    flying = false;
    if (_renderer) _renderer->sortingOrder = _rendererSortingOrder;
}

void MicroSceneController::RefreshMicroScene(Managers::FruitsPool& fruitsPool,
                                             const std::vector<Ref<FruitController>>& correctFruits) {
    _fruitsPool = &fruitsPool;
    _fruits.clear();
    std::vector<FruitsTypes> avoid;
    // Without a wanted fruit or a bush to hold it, all bushes get random kinds.
    const bool withCorrect = !correctFruits.empty() && !bushesControllers.empty();
    if (withCorrect) {
        _correctFruitType = Random::Pick(correctFruits)->FruitType();
        _bushForCorrectFruit = Random::Pick(bushesControllers);
        avoid.push_back(_correctFruitType);
    }
    for (const Ref<BushController>& bush : bushesControllers) {
        // One bush gets the wanted kind and the others try to differ from it and from each other.
        // With kinds A, B and C and A wanted, the other two bushes draw B and C, unless
        // GetRandomFruitType runs out of draws.
        const FruitsTypes type =
            withCorrect && bush == _bushForCorrectFruit ? _correctFruitType : fruitsPool.GetRandomFruitType(&avoid);
        for (const Ref<Node>& point : bush->FruitsPoints()) {
            if (!point->isActive()) continue;
            const Ref<FruitController> fruit = fruitsPool.GetFruit(type);
            if (!fruit) continue;
            _fruits.push_back(fruit);
            // HideDetails gives fruits back without hiding them, so a reused one may still be
            // showing at its old place. It is hidden before the move and shown after it.
            fruit->SetVisible(false);
            fruit->node().SetPosition(point->position());
            fruit->SetVisible(true);
            // The kind is noted only when a fruit was really placed, so a bush with no active
            // points does not use one up.
            avoid.push_back(type);
        }
    }
}

void MicroSceneController::HideDetails() {
    if (!_fruitsPool) return;
    for (const Ref<FruitController>& fruit : _fruits)
        if (fruit) _fruitsPool->ReturnFruit(fruit);
}

void MicroSceneSwitcher::OnTriggerEnter(Engine::Collider& other) {
    // The same collider twice in a row counts once, so a rider that touches one trigger again does
    // not bring on another strip.
    if (other.node().tag != TriggerTag || _lastCollider.get() == &other) return;
    _lastCollider = &other;
    if (microScenesManager) microScenesManager->Next();
}

void FruitsCollectorController::Describe(Engine::Fields& field) {
    field("characterBehaviour", characterBehaviour);
    field("inBasketRenderers", inBasketRenderers);
    field("particlesPathsPool", particlesPathsPool);
}

void FruitsCollectorController::OnCreate() {
    _character = dynamic_cast<Interfaces::ICharacter*>(characterBehaviour.get());
    // The rider is set as a plain component, so its type can be checked only now; the basket
    // cannot work without it.
    if (!_character) throw std::invalid_argument("A basket needs its rider");
    for (const Ref<Engine::SpriteRenderer>& spot : inBasketRenderers) {
        const Ref<Node> holder = spot->node().parent();
        // Eating hands the spot's holder to the rider, so the node above the holder is noted here
        // for putting it back afterwards.
        _inBasketRenderersParents[spot.get()] = holder ? holder->parent() : nullptr;
    }
    for (int i = 0; i < moversPerBasket; ++i) AddBazierComponent();
}

void FruitsCollectorController::OnEnable() {
    Listen(FruitController::FruitClicked, &FruitsCollectorController::FruitClickedHandler);
    Listen(Managers::MovementMachine::MachineMove, &FruitsCollectorController::MachineMoveHandler);
    Listen(Managers::MissionManager::EatBadFruit, &FruitsCollectorController::EatBadFruitHandler);
}

void FruitsCollectorController::AddBazierComponent() {
    _bazierQueue.push_back(node().Add<Orbek::BazierCurveQuadraticController>());
    ++_movers;
}

// Returns the first spot that no fruit has claimed, or -1 when the basket is full.
int FruitsCollectorController::GetInBasketRendererIndex() const {
    for (int i = 0; i < static_cast<int>(inBasketRenderers.size()); ++i)
        if (!_fruitControllers.contains(i)) return i;
    return -1;
}

void FruitsCollectorController::ConnectParticle(const Ref<Node>& fruit) {
    if (!particlesPathsPool) return;
    const Ref<Engine::ParticleSystem> trail = particlesPathsPool->GetParticle();
    trail->node().SetParent(fruit);
    trail->node().SetLocalPosition(Vec3(0));
    trail->Play();
    // The trail is left in a member for FruitClickedHandler, which takes it out at once. With no
    // pool the member stays empty and the fruit flies without a trail.
    _connectedTrail = trail;
}

void FruitsCollectorController::FruitClickedHandler(const Ref<FruitController>& fruit) {
    // The event reaches all listening baskets; only one that is collecting takes the fruit, and
    // the flying flag then turns the others away.
    if (!_collecting || !fruit || fruit->flying) return;
    AudioController::PlaySound("click");
    AudioController::PlaySound("slide");
    fruit->flying = true;

    const Ref<Engine::SpriteRenderer> picture = fruit->FruitRenderer();
    const int order = picture->sortingOrder;
    picture->sortingOrder = flyingOrder;

    const int index = GetInBasketRendererIndex();
    // The spot is claimed at the click and not at the landing, so two fruits in the air never aim
    // for the same one.
    if (index != -1 && !_fruitControllers.contains(index)) _fruitControllers[index] = fruit;

    const Vec3 start = fruit->node().position();
    // With a full basket the fruit flies to the collector's own node instead.
    const Vec3 target =
        index == -1 ? node().position() : inBasketRenderers.at(static_cast<std::size_t>(index))->node().position();
    const float d = glm::distance(start, target);
    // The height depends on the distance, with a change of rule at 5.5: a distance of 6 gives 6 /
    // 2.4 = 2.5, while 5 gives 5 * 1.2 = 6. It becomes the y of the control point as it stands.
    const float h = d > highFlightFrom ? d / 2.4f : d * 1.2f;
    const Vec3 control{(start.x + target.x) / 2, h, 0};
    // The rider moves on during the flight, so the curve ends at its predicted place and not where
    // the spot is now.
    const Vec3 end = _character->PredictPosition(target, _speed);
    const Orbek::Curve4 curve(start, control, end, Vec3(0));

    if (_bazierQueue.empty()) AddBazierComponent();
    ConnectParticle(fruit->node());
    const Ref<Engine::ParticleSystem> trail = std::exchange(_connectedTrail, nullptr);

    // A mover is out of the queue for the whole flight, so no second fruit can take it over;
    // Arrive puts it back.
    const Ref<Orbek::BazierCurveQuadraticController> mover = _bazierQueue.front();
    _bazierQueue.pop_front();
    mover->SetMovableTransform(fruit->node());
    mover->SetCurves({curve});
    mover->MoveByCurve(
        {this, [this, fruit, index, mover, trail, curve] { Arrive(fruit, index, mover, trail, curve); }});

    // The fruit drops back to its old order after 0.7 times GetSpeed(): a value of 2 gives a delay
    // of 1.4. The picture is checked because it may be gone by then.
    Tween::DelayedCall(orderBackAfter * mover->GetSpeed(), Clock::Real, this, [picture, order] {
        if (picture) picture->sortingOrder = order;
    });
}

void FruitsCollectorController::Arrive(const Ref<FruitController>& fruit, int index,
                                       const Ref<Orbek::BazierCurveQuadraticController>& mover,
                                       const Ref<Engine::ParticleSystem>& trail, const Orbek::Curve4& curve) {
    // The mover and the trail go back before the fruit is checked, so they are not lost if the
    // fruit has been destroyed. The trail also has to leave the fruit before that is hidden below.
    _bazierQueue.push_back(mover);
    if (trail && particlesPathsPool) particlesPathsPool->ReturnParticle(trail);
    _character->FruitReceived(curve);
    if (!fruit) return;
    if (_collecting) {
        const auto held = _fruitControllers.find(index);
        // ClearBasket may have emptied the spot during the flight, so the picture goes in only if
        // this fruit still holds it. With index -1 the fruit is still reported as collected, but
        // gets no picture.
        if (index != -1 && held != _fruitControllers.end() && held->second == fruit)
            inBasketRenderers.at(static_cast<std::size_t>(index))->sprite = fruit->FruitRenderer()->sprite;
        // Raised after the picture is set, so a listener finds the spot already filled.
        FruitCollected(fruit);
    }
    fruit->SetVisible(false);
}

void FruitsCollectorController::EatBadFruitHandler(const Ref<FruitController>& badFruit) {
    if (!_collecting) return;
    _fruitsToEating.push_back(badFruit);
    EatBadFruit();
}

void FruitsCollectorController::EatBadFruit() {
    // One fruit is eaten at a time. Further ones wait in the queue, and the end of each meal calls
    // this method again.
    while (!_eatingFruit && !_fruitsToEating.empty()) {
        if (!AudioControllerBase::IsSoundPlaying("chewing", false)) AudioController::PlaySound("chewing");
        _eatingFruit = true;
        const Ref<FruitController> fruit = _fruitsToEating.front();
        _fruitsToEating.pop_front();
        const auto held =
            std::ranges::find_if(_fruitControllers, [&](const auto& entry) { return entry.second == fruit; });
        // A fruit with no spot, because the basket was full or has been cleared, has nothing to
        // eat and is skipped.
        if (held == _fruitControllers.end()) {
            _eatingFruit = false;
            continue;
        }
        const int index = held->first;
        const Ref<Engine::SpriteRenderer> spot = inBasketRenderers.at(static_cast<std::size_t>(index));
        const int order = spot->sortingOrder;
        spot->sortingOrder = eatenOrder;
        const Ref<Node> holder = spot->node().parent();
        const Engine::AnimationState::Entry eating = _character->Eat(holder);
        // The clip is split in three: for 1.5 seconds the fruit waits 0.5, shrinks for 0.5, and
        // the last 0.5 runs with the spot empty.
        const float eatDuration = eating ? eating->duration() / 3 : 0;
        const Vec3 scale = spot->node().localScale();
        Tween::DelayedCall(eatDuration, Clock::Real, this, [spot, scale, eatDuration] {
            if (!spot) return;
            Tween::Scale(spot->node(), Vec3(0), eatDuration).OnComplete(spot, [spot, scale] {
                // The picture is removed before the scale is restored, otherwise the eaten fruit
                // would flash up at full size.
                spot->sprite = {};
                spot->node().SetLocalScale(scale);
            });
        });
        // Undoes the meal: the holder returns to its noted parent, the spot gets its order back
        // and becomes free, and only then does the next bad fruit get its turn.
        const auto done = [this, spot, holder, order, index] {
            if (holder) {
                holder->SetParent(_inBasketRenderersParents[spot.get()], Engine::Keep::LocalPose);
                holder->SetLocalPosition(Vec3(0));
            }
            if (spot) spot->sortingOrder = order;
            _fruitControllers.erase(index);
            _eatingFruit = false;
            EatBadFruit();
        };
        // With no animation there is no completion to wait for, so the meal is closed at once.
        if (!eating) {
            done();
            return;
        }
        eating->OnComplete.Add(this, [done](Engine::TrackEntry&) { done(); });
    }
}

// Dropping the claims also affects what is under way: a fruit in flight finds no claim in Arrive
// and leaves its spot empty, and a bad fruit still queued is skipped by EatBadFruit.
void FruitsCollectorController::ClearBasket() {
    for (const Ref<Engine::SpriteRenderer>& spot : inBasketRenderers) spot->sprite = {};
    _fruitControllers.clear();
}

}

namespace Managers {

void FruitsPool::Describe(Engine::Fields& field) {
    field("fruitsTemplates", fruitsTemplates);
    field("fruitsParent", fruitsParent);
}

void FruitsPool::OnCreate() {
    for (const Ref<FruitController>& prototype : fruitsTemplates) {
        const FruitsTypes type = prototype->FruitType();
        _usedFruitsTypes.push_back(type);
        // The queue for the kind starts afresh here, so each kind should have a single template: a
        // second one would replace the copies of the first.
        std::deque<Ref<FruitController>>& queue = _pool[type] = {};
        for (int i = 0; i < AmountOfFruits; ++i) {
            const Ref<FruitController> copy = prototype->node().Instantiate(fruitsParent)->Get<FruitController>();
            copy->SetVisible(false);
            queue.push_back(copy);
        }
    }
}

FruitsTypes FruitsPool::GetRandomFruitType(const std::vector<FruitsTypes>* exceptTypes) const {
    if (_usedFruitsTypes.empty()) return FruitsTypes::None;
    // Ten draws at most, so the search ends even when every kind is excepted. The first kind is
    // then returned, which may itself be an excepted one; callers cannot count on the exception.
    for (int draw = 0; draw < 10; ++draw) {
        const FruitsTypes type = Random::Pick(_usedFruitsTypes);
        if (!exceptTypes || std::ranges::find(*exceptTypes, type) == exceptTypes->end()) return type;
    }
    return _usedFruitsTypes.front();
}

Ref<FruitController> FruitsPool::GetFruit(FruitsTypes type) {
    const auto queue = _pool.find(type);
    if (queue == _pool.end()) return {};
    // An empty queue is no failure: a new copy is made from the template, and it joins the pool
    // when it is returned. Only a kind without a queue or template gives an empty reference.
    if (queue->second.empty()) {
        const Ref<FruitController> prototype = FindFruitTemplate(type);
        if (!prototype) return {};
        const Ref<FruitController> copy = prototype->node().Instantiate(fruitsParent)->Get<FruitController>();
        copy->SetVisible(false);
        return copy;
    }
    const Ref<FruitController> fruit = queue->second.front();
    queue->second.pop_front();
    return fruit;
}

void FruitsPool::ReturnFruit(const Ref<FruitController>& fruit) {
    // Nothing checks for a fruit that is already in the queue, so returning one twice would let
    // two places hold it.
    _pool[fruit->FruitType()].push_back(fruit);
}

// Reaches only the fruits resting in the pool; those out on a strip keep their flag.
void FruitsPool::Refresh() {
    for (auto& [type, queue] : _pool)
        for (const Ref<FruitController>& fruit : queue) fruit->IsActive = true;
}

Ref<FruitController> FruitsPool::FindFruitTemplate(FruitsTypes type) const {
    const auto found = std::ranges::find_if(fruitsTemplates, [type](const auto& t) { return t->FruitType() == type; });
    return found == fruitsTemplates.end() ? Ref<FruitController>() : *found;
}

void MicroScenesManager::Describe(Engine::Fields& field) {
    field("microSceneWidth", microSceneWidth);
    field("microSceneControllers", microSceneControllers);
    field("missionManager", missionManager);
}

void MicroScenesManager::OnCreate() {
    for (const Ref<Controllers::MicroSceneController>& strip : microSceneControllers) {
        strip->SetMicroSceneVisible(false);
        strip->SetPosition(Vec3(0));
        _microScenesQueue.push_back(strip);
    }
}

void MicroScenesManager::Next() {
    if (_microScenesQueue.empty()) return;
    // The strip before the current one gives up its fruits here; the current one keeps its own, as
    // it may still be in view.
    if (_lastMicroScene) _lastMicroScene->HideDetails();
    const Vec3 base = _currentMicroScene ? _currentMicroScene->node().position() : Vec3(0);

    const Ref<Controllers::MicroSceneController> strip = _microScenesQueue.front();
    _microScenesQueue.pop_front();
    strip->SetMicroSceneVisible(false);
    // Each strip goes one width past the current one. With a width of 20 and nothing placed yet,
    // the first lands at x = 20 and the second at 40.
    strip->SetPosition({base.x + microSceneWidth, base.y, 0});
    strip->SetMicroSceneVisible(true);
    std::vector<Ref<FruitController>> wanted;
    // Inactive fruits are left out, so a strip is not given one of them as its wanted kind.
    for (const Ref<FruitController>& fruit : missionManager->CorrectFruits())
        if (fruit->IsActive) wanted.push_back(fruit);
    strip->RefreshMicroScene(missionManager->Fruits(), wanted);

    if (_currentMicroScene) {
        // The current strip joins the back of the queue only after the new one was taken from the
        // front, so a strip never follows itself; with a single strip the queue is then empty and
        // later calls do nothing.
        _microScenesQueue.push_back(_currentMicroScene);
        _lastMicroScene = _currentMicroScene;
    }
    _currentMicroScene = strip;
}

void ParticlesPathsPool::OnCreate() {
    // New trails go in through ReturnParticle, so they start out stopped and without a parent,
    // like used ones.
    for (int i = 0; i < trailsAtStart; ++i) ReturnParticle(CreateParticleSystem());
}

Ref<Engine::ParticleSystem> ParticlesPathsPool::CreateParticleSystem() {
    return particleTemplate->Instantiate()->GetInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
}

Ref<Engine::ParticleSystem> ParticlesPathsPool::GetParticle() {
    // The pool grows when it runs dry, so a caller gets a trail however many are in use.
    if (_particlesQueue.empty()) _particlesQueue.push_back(CreateParticleSystem());
    const Ref<Engine::ParticleSystem> trail = _particlesQueue.front();
    _particlesQueue.pop_front();
    return trail;
}

void ParticlesPathsPool::ReturnParticle(const Ref<Engine::ParticleSystem>& particle) {
    particle->Stop();
    // The trail is taken off its fruit, otherwise it would be hidden, moved or destroyed along
    // with it while waiting in the pool.
    particle->node().SetParent(nullptr);
    _particlesQueue.push_back(particle);
}

}

}
