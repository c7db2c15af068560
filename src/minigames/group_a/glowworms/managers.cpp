/*
 * Runs a round: it builds the clearings and fruits, picks one target fruit and leads Pimlo from
 * clearing to clearing until the timer ends the game. OnCreate of the mission manager makes the
 * copies, OnStart schedules the first move, and each FruitCollected event has the remaining bushes
 * opened and then moves on again. Walks are queued under TweenQueueId so that the time-out can
 * kill them. The time-out then raises GameEnd, on which the hint is turned off and the characters'
 * components are disabled.
 */
#include "minigames/group_a/glowworms/managers.h"

#include "audio/audio_controller.h"
#include "engine/input/input.h"
#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/fruits_collector_controller.h"
#include "minigames/group_a/glowworms/glowworms.h"
#include "minigames/group_a/glowworms/lighting_progress_bar.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Project::Scripts::MiniGame6 {

namespace {

constexpr float hintHoldSeconds = 3.4f;
constexpr float walkDelay = 1;
constexpr float backTurnDelay = 0.2f;

void StopWalkingSounds() {
    AudioController::StopSound("telega", Zelk::StreamGroup::FX);
    AudioController::StopSound("footsteps pimlo", Zelk::StreamGroup::FX);
}

}

namespace Data {

void MicroScene::Describe(Engine::Fields& field) {
    field("bushControllers", bushControllers);
    field("characterTargetPosition", characterTargetPosition);
}

// Expects SetCorrectFruit to have been called, since _correctFruit is barred from the draws and
// then put in one bush. The caller's excludeFruits grows: with 3 bushes it gains 4 entries, the
// target and one draw for each bush.
void MicroScene::ResetMicroScene(const std::vector<Ref<Fruit>>& fruits, std::vector<Ref<Fruit>>& excludeFruits) {
    excludeFruits.push_back(_correctFruit);
    _currentFruits.clear();
    for (const Ref<Controllers::BushController>& bush : bushControllers) {
        bush->correctFruit = false;
        bush->SetProgressBar(_lightingProgress);
        const Ref<Fruit> fruit = GetRandomFruit(fruits, excludeFruits);
        excludeFruits.push_back(fruit);
        _currentFruits.push_back(fruit);
        bush->SetFruit(fruit, false);
        bush->Reset();
    }
    if (bushControllers.empty()) return;
    const Ref<Controllers::BushController>& target = Random::Pick(bushControllers);
    // The chosen bush already had a drawn fruit, which stays listed in _currentFruits, while the
    // target is not added to it. ShowNextMicroScene therefore hides the target along with the
    // unlisted fruits before the next clearing takes it.
    target->SetFruit(_correctFruit, true);
    target->correctFruit = true;
}

Ref<Fruit> MicroScene::GetRandomFruit(const std::vector<Ref<Fruit>>& fruits,
                                      const std::vector<Ref<Fruit>>& excludeFruits) {
    if (fruits.empty()) return {};
    // Draws at random and rejects excluded fruits. The limit keeps the loop from running forever
    // when every fruit is excluded. With even picks, 10 fruits and 9 of them excluded, all 50
    // draws miss about once in 200 calls (0.9 to the power of 50).
    for (int draw = 0; draw < 50; ++draw) {
        const Ref<Fruit>& drawn = Random::Pick(fruits);
        if (std::ranges::find(excludeFruits, drawn) == excludeFruits.end()) return drawn;
    }
    // After 50 misses a repeat is accepted, so a non-empty list always gives an entry from it.
    return fruits.front();
}

}

namespace Controllers {

void MiniGame6GameEnd::Describe(Engine::Fields& field) {
    field("_pimlo", _pimlo);
    field("_glowwormFirst", _glowwormFirst);
    field("_glowwormSecond", _glowwormSecond);
    field("_pimloLogic", _pimloLogic);
    field("_glowwormFirstLogic", _glowwormFirstLogic);
    field("_glowwormSecondLogic", _glowwormSecondLogic);
    field("_lightingProgressBar", _lightingProgressBar);
    field("_finger", _finger);
}

void MiniGame6GameEnd::OnEnable() {
    Listen(Managers::MiniGame6Manager::GameEnd, &MiniGame6GameEnd::GameEndHandler);
}

void MiniGame6GameEnd::GameEndHandler() {
    // The walk stops its sounds from a delayed call that the time-out kills, so a walk cut short
    // needs them stopped here.
    AudioController::StopSound("footsteps pimlo", Zelk::StreamGroup::FX);
    AudioController::StopSound("wings", Zelk::StreamGroup::FX);
    AudioController::StopSound("telega", Zelk::StreamGroup::FX);
    for (const auto& skeleton : {_pimlo, _glowwormFirst, _glowwormSecond})
        if (skeleton) skeleton->SetEnabled(false);
    if (_pimloLogic) _pimloLogic->SetEnabled(false);
    if (_glowwormFirstLogic) _glowwormFirstLogic->SetEnabled(false);
    if (_glowwormSecondLogic) _glowwormSecondLogic->SetEnabled(false);
    if (_lightingProgressBar) _lightingProgressBar->SetEnabled(false);
    if (_finger) _finger->SetEnabled(false);
    Log::Info("Game End");
}

}

namespace Managers {

void MiniGame6Manager::Describe(Engine::Fields& field) {
    field("winPanel", winPanel);
}

void MiniGame6Manager::OnEnable() {
    Listen(Orbek::AnalogTimer::TimeOut, &MiniGame6Manager::TimerTimeOutHandler);
}

void MiniGame6Manager::TimerTimeOutHandler() {
    // Killing comes before GameEnd and the panel, because a tween started by a listener or by the
    // panel would otherwise be killed too.
    Orbek::QVirtual::KillQueueT(TweenQueueId);
    Tween::KillAll(false);
    GameEnd();
    if (winPanel) winPanel->Show();
}

void MiniGame6Helper::OnCreate() {
    // The mission manager has to sit on the same node; if it is not found, ShowTip gives no hint.
    _missionManager = node().Get<MiniGame6MissionManager>();
}

void MiniGame6Helper::OnEnable() {
    Listen(MiniGame6Manager::GameEnd, &MiniGame6Helper::GameEndHandler);
}

void MiniGame6Helper::ShowTip() {
    if (!_missionManager || !_missionManager->CorrectFruit()) return;
    using namespace Zelk_Tutorials;
    // Stops a finger that is still showing, since the member is about to be overwritten.
    StopTip();
    _fingerTutorial =
        FingerTutorial::Create(TapNHoldProgress(_missionManager->CorrectFruit()->node(), hintHoldSeconds));
    _fingerTutorial->OnComplete(this, &MiniGame6Helper::OnRestoreHelper).Play();
}

void MiniGame6Helper::StopTip() {
    // The member is emptied before Stop runs, so a call that leads back here finds null and does
    // nothing.
    if (_fingerTutorial) std::exchange(_fingerTutorial, nullptr)->Stop();
}

void MiniGame6MissionManager::Describe(Engine::Fields& field) {
    field("microScenesTemplates", microScenesTemplates);
    field("fruitsTemplates", fruitsTemplates);
    field("environmentTransform", environmentTransform);
    field("fruitsHolderTransform", fruitsHolderTransform);
    field("defaultMicroScene", defaultMicroScene);
    field("progressBar", progressBar);
    field("pimloController", pimloController);
    field("targetFruitRenderer", targetFruitRenderer);
    field("counterImage", counterImage);
    field("timer", timer);
    field("glowwormsController", glowwormsController);
}

void MiniGame6MissionManager::OnCreate() {
    _playerHelper = node().Get<MiniGame6Helper>();
    // Ties the full bar to the time a bush takes to light, so progress is counted in the units of
    // LightingDuration.
    progressBar->SetMaxValue(Controllers::BushController::LightingDuration);

    for (const Ref<Node>& prototype : microScenesTemplates) {
        const Ref<Node> copy = prototype->Instantiate(environmentTransform);
        const Ref<Data::MicroScene> microScene = copy->Get<Data::MicroScene>();
        microScene->SetVisible(false);
        microScene->SetProgressBar(progressBar);
        _microScenes.push_back(microScene);
    }
    _currentMicroScene = defaultMicroScene;

    for (const Ref<Node>& prototype : fruitsTemplates) {
        const Ref<Data::Fruit> fruit = prototype->Instantiate(fruitsHolderTransform)->Get<Data::Fruit>();
        fruit->SetVisible(false);
        _fruits.push_back(fruit);
    }
    // With no fruits _correctFruit stays empty, which ShowTip checks for.
    if (_fruits.empty()) return;
    _correctFruit = Random::Pick(_fruits);
    const Asset<Engine::Sprite>& picture = _correctFruit->FruitRenderer()->sprite;
    if (targetFruitRenderer) targetFruitRenderer->sprite = picture;
    if (counterImage) {
        counterImage->sprite = picture;
        counterImage->SetNativeSize();
    }
}

void MiniGame6MissionManager::OnEnable() {
    // This is a setting of the whole input system. It holds while this component is enabled, and
    // OnDisable turns multi-touch on again whatever it was before.
    Engine::Input::SetMultiTouch(false);
}

void MiniGame6MissionManager::OnDisable() {
    Engine::Input::SetMultiTouch(true);
}

void MiniGame6MissionManager::OnStart() {
    Listen(Controllers::FruitsCollectorController::FruitCollected, &MiniGame6MissionManager::FruitCollectedHandler);
    pimloController->Idle();
    progressBar->HideProgressBar(false);
    // The first clearing comes up while the dial is turning back. If that turn takes 2 s, the move
    // starts at 1 s and the dial at 0.2 s; the timer itself starts only from the BackToStart
    // callback.
    const float halfTurn = timer->BackToStartDuration() / 2;
    Tween::DelayedCall(halfTurn, Clock::Real, this, &MiniGame6MissionManager::MoveToNextMicroScene);
    Tween::DelayedCall(backTurnDelay, Clock::Real, this, [this] {
        timer->BackToStart({timer, [timer = timer] { timer->StartTimer(); }});
    });
}

void MiniGame6MissionManager::MoveToNextMicroScene() {
    // FruitCollectedHandler hid the bar with a lock, and ShowProgressBar would do nothing in the
    // new clearing without this.
    progressBar->UnlockProgressBar();
    ShowNextMicroScene();

    const Tween walk = Tween::DelayedCall(walkDelay, Clock::Real, this, [this] {
        AudioController::PlaySound("telega", Zelk::StreamGroup::FX, 1, true);
        AudioController::PlaySound("footsteps pimlo", Zelk::StreamGroup::FX, 1, true);
        // Move returns how long the walk takes, and the nested call below waits just that long
        // before it turns the hint on and stops the sounds. If Move returns 4, that happens 5 s
        // after this method was called, counting the 1 s delay.
        const float duration =
            pimloController->Move(_currentMicroScene->CharacterTargetPosition()->position(), true, false);
        Orbek::QVirtual::AddToQueueT(MiniGame6Manager::TweenQueueId,
                                     Tween::DelayedCall(duration, Clock::Real, this, [this] {
                                         if (_playerHelper) _playerHelper->ActiveHelper();
                                         StopWalkingSounds();
                                     }));
    });
    Orbek::QVirtual::AddToQueueT(MiniGame6Manager::TweenQueueId, walk);
}

void MiniGame6MissionManager::ShowNextMicroScene() {
    // Fruits of the clearing being left stay visible, since Pimlo has yet to walk away from it.
    const std::vector<Ref<Data::Fruit>>& shown = _currentMicroScene->GetCurrentFruits();
    for (const Ref<Data::Fruit>& fruit : _fruits) {
        fruit->node().SetLocalRotation(Vec3(0));
        if (std::ranges::find(shown, fruit) == shown.end()) fruit->SetVisible(false);
    }

    // The clearing being left joins the back before the front is taken, so copies A, B and C come
    // as A, B, C, A. The default one is not queued and does not come round again. front() needs an
    // entry, so there must be at least one template.
    if (_currentMicroScene != defaultMicroScene) _microScenes.push_back(_currentMicroScene);
    const Ref<Data::MicroScene> next = _microScenes.front();
    _microScenes.pop_front();

    const Vec3 here = _currentMicroScene->node().position();
    // Each clearing lies 19.2 to the right of the last: from x = 0 to 19.2, then 38.4.
    next->node().SetPosition({here.x + MicroSceneOffset, here.y, 0});
    // Has to come before ResetMicroScene, which hides this fruit in one of the bushes. The list
    // passed there is that of the clearing being left, so its fruits are kept out of the next
    // draw.
    next->SetCorrectFruit(_correctFruit);
    next->ResetMicroScene(_fruits, _currentMicroScene->GetCurrentFruits());
    next->SetVisible(true);
    _currentMicroScene = next;
    if (targetFruitRenderer) targetFruitRenderer->sprite = _correctFruit->FruitRenderer()->sprite;
}

void MiniGame6MissionManager::FruitCollectedHandler() {
    std::vector<Ref<Controllers::BushController>> dark;
    for (const Ref<Controllers::BushController>& bush : _currentMicroScene->Bushes())
        if (!bush->IsLighted()) dark.push_back(bush);
    // Locked so that the bar can't be shown again while the remaining bushes are being opened.
    progressBar->HideProgressBar(true);
    if (_playerHelper) _playerHelper->InactiveHelper();
    glowwormsController->OpenBushes(dark, {this, &MiniGame6MissionManager::MoveToNextMicroScene});
}

}

}
