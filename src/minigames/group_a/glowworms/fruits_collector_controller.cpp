/*
 * Moves a found fruit from its bush into a slot of the cart and keeps the count. An opened bush
 * first pulses its fruit, then the fruit flies along the bush's curves to the slot, and on landing
 * its picture is copied into the slot and the count goes up. A timer in the fixed step makes the
 * count text pulse whenever nothing has done so for a while.
 */
#include "minigames/group_a/glowworms/fruits_collector_controller.h"

#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/managers.h"
#include "shell/end_panel/micro_games_controller.h"
#include "toolkit/common/utils.h"

namespace Project::Scripts::MiniGame6::Controllers {

namespace {

// The flying fruit is raised by 24, lowered by 14 on the way and by the remaining 10 on landing,
// so its sorting order ends where it began.
constexpr int liftOnTheWay = 24;
constexpr int dropBehindTheRim = 14;
// Falls within the jump, whose rotation lasts 1.0 s, so the fruit drops behind the rim before it
// lands.
constexpr float dropAfter = 0.75f;
constexpr float pulseScale = 4.f / 3.f;

}

void FruitsCollectorController::Describe(Engine::Fields& field) {
    field("countText", countText);
    field("countTextParticle", countTextParticle);
    field("fruitsInBasketRenderers", fruitsInBasketRenderers);
}

void FruitsCollectorController::OnEnable() {
    Listen(BushController::FruitOpen, &FruitsCollectorController::FruitOpenHandler);
    Listen(Managers::MiniGame6Manager::GameEnd, [this] { _gameEnded = true; });
}

void FruitsCollectorController::OnStart() {
    if (countText) countText->text = std::to_string(_fruitsCollected);
}

void FruitsCollectorController::OnFixedStep() {
    _effectTimer -= Time::fixedStep;
    // The effect sets the timer back to 6 s, so a collected fruit also postpones the next idle
    // pulse.
    if (_effectTimer <= 0) CountTextScaleEffect(true);
}

void FruitsCollectorController::FruitOpenHandler(const Ref<BushController>& bush) {
    const Ref<Data::Fruit>& fruit = bush->GetFruit();
    if (!fruit) return;
    Orbek::Utils::ScaleEffect(fruit->node(), FruitCountPulses).OnComplete(this, [this, bush] {
        // The pulses take time, and the bush may be gone when they end.
        if (bush) MoveFruitToTrash(bush);
    });
}

void FruitsCollectorController::MoveFruitToTrash(const Ref<BushController>& bush) {
    if (fruitsInBasketRenderers.empty()) return;
    // The index grows before it is used and stops at the last slot: with four slots the fruits go
    // to 1, 2, 3 and then 3 again.
    if (_posIndex + 1 < static_cast<int>(fruitsInBasketRenderers.size())) ++_posIndex;
    const Ref<Engine::SpriteRenderer> slot = fruitsInBasketRenderers.at(static_cast<std::size_t>(_posIndex));
    // The callbacks below keep this fruit itself, since SetFruit may give the bush another one
    // before the jump ends.
    const Ref<Data::Fruit> fruit = bush->GetFruit();
    const Ref<Engine::SpriteRenderer> picture = fruit->FruitRenderer();

    picture->sortingOrder += liftOnTheWay;
    const Tween rotation = Tween::Rotate(fruit->node(), slot->node().localRotation(), FruitMoveDuration);
    Tween::DelayedCall(dropAfter, Clock::Real, this, [picture] {
        if (picture) picture->sortingOrder -= dropBehindTheRim;
    });
    bush->GetFruitJumpingController()->MoveByCurve(slot->node().position(),
                                                   {this, [this, slot, fruit, picture, rotation] {
                                                        if (_gameEnded || !slot || !fruit) return;
                                                        // The slot takes over the picture, so the flying
                                                        // copy can be hidden and its order restored for
                                                        // later use.
                                                        slot->sprite = picture->sprite;
                                                        picture->sortingOrder -= liftOnTheWay - dropBehindTheRim;
                                                        rotation.Kill();
                                                        fruit->SetVisible(false);
                                                        OnFruitCollected();
                                                    }});
}

void FruitsCollectorController::OnFruitCollected() {
    CountTextScaleEffect(false);
    ++_fruitsCollected;
    if (countText) countText->text = std::to_string(_fruitsCollected);
    if (_fruitsCollected == 3) MicroGamesController::BonusStarsCount = 1;
    if (_fruitsCollected == 4) MicroGamesController::BonusStarsCount = 0;
    if (countTextParticle) countTextParticle->Play();
    // Raised last, so listeners that read FruitsCollected get the new count.
    FruitCollected();
}

void FruitsCollectorController::CountTextScaleEffect(bool doubleTime) {
    _effectTimer = EffectTime;
    _tempEffectTween.Kill();
    if (!countText) return;
    // The duration applies to each half: a collected fruit pulses for 0.52 s in all, the idle
    // reminder for 1.04 s.
    const float d = doubleTime ? ScaleEffectDuration * 2 : ScaleEffectDuration;
    const Ref<Node> text = countText->node();
    _tempEffectTween = Tween::Sequence()
                           .Append(Tween::Scale(text, pulseScale, d).SetEase(Engine::Ease::InOutBack))
                           .Append(Tween::Scale(text, 1.f, d).SetEase(Engine::Ease::OutBounce));
}

}
