/*
 * Takes one contour from the choice to the stored result. A choice, made in the panel or kept in
 * the static fields, leads to LoadLevel, which builds the contour and its numbers and subscribes
 * to its events; PopUp then raises the dots and Ready hands the point over. During the drawing,
 * step events spin the dots that may come next and shrink the one reached. The close is a chain of
 * tween callbacks, OnContourComplete, HideContour and Finish, so MissionComplete comes only after
 * the last animation.
 */
#include "minigames/group_a/contours/mission_manager.h"

#include "ads/ads_manager.h"
#include "audio/audio_controller.h"
#include "engine/platform/preferences.h"
#include "minigames/group_a/contours/contour_choise.h"
#include "shell/scene_list/scene_loader.h"
#include "toolkit/common/q_virtual.h"

namespace Project::Scripts::MiniGame5 {

using Controllers::ContourController;
using Controllers::TargetPoint;
using Orbek::QVirtual;
using Zelk::SceneLoader;

void MiniGame5MissionManager::Describe(Engine::Fields& field) {
    field("_choisePanel", _choisePanel);
    field("contourControllers", contourControllers);
    field("numberTemplate", numberTemplate);
    field("numbersHolder", numbersHolder);
    field("_deactivatedPointScale", _deactivatedPointScale);
    field.Method("BackButton", this, &MiniGame5MissionManager::BackButton);
}

void MiniGame5MissionManager::OnEnable() {
    Listen(ContourChoise::OnSelectLevel, &MiniGame5MissionManager::SelectLevel);
}

void MiniGame5MissionManager::OnStart() {
    // Without a kept choice the panel stays as it is, and OnSelectLevel leads to LoadLevel later.
    if (!_levelSelected) return;
    _choisePanel->SetActive(false);
    LoadLevel();
}

void MiniGame5MissionManager::ClearLevel() {
    _levelId = 0;
    _levelSelected = false;
}

void MiniGame5MissionManager::BackButton() {
    // The flag is read and cleared in one step: the loader gets the old value, while the next
    // OnStart finds no choice.
    SceneLoader::SwitchBackFromGame(std::exchange(_levelSelected, false));
}

void MiniGame5MissionManager::SelectLevel(int contourIndex) {
    Zelk::AdsManager::HideSmallBanner();
    _choisePanel->SetActive(false);
    _levelId = contourIndex;
    LoadLevel();
}

void MiniGame5MissionManager::LoadLevel() {
    _levelSelected = true;
    // The old contour goes first, because Unsubscribe works on _contourController, which is
    // replaced below.
    if (_contourController) {
        Unsubscribe();
        _contourController->node().Destroy();
    }
    for (const Ref<Node>& label : _labels) label->Destroy();
    _labels.clear();

    // A level number outside the list makes at() throw.
    _contourController =
        contourControllers.at(static_cast<std::size_t>(_levelId))->Instantiate()->Get<ContourController>();
    ContourController& contour = *_contourController;

    contour.CharacterTransform()->SetLocalScale(0);
    for (std::size_t i = 0; i < contour.Points().size(); ++i) {
        TargetPoint& dot = *contour.Points()[i];
        // The id is the index in Points(), and the labels are added in the same order, so
        // _labels[dot.id] is the dot's own number. OnContourStepComplete relies on this.
        dot.id = static_cast<int>(i);
        dot.pointTransform->SetLocalScale(0);
        const Ref<Node> label = numberTemplate->Instantiate(numbersHolder);
        label->SetPosition(Vec2(dot.pointPositionTransform->position()));
        // The number stays at scale 0 until its dot is reached.
        label->SetLocalScale(0);
        dot.numberText = label->GetInChildren<Engine::Text>();
        _labels.push_back(label);
    }

    Controllers::MovablePointController& point = *contour.PointController();
    // The first drop may pick any dot as the start, so all of them are targets here.
    point.SetTargets({contour.Points().begin(), contour.Points().end()}, false);
    point.node().SetPosition(Vec2(contour.Points().front()->node().position()));
    // The point's line starts at the rest position, so this has to move to the first dot together
    // with the point.
    point.SetRestPosition(contour.Points().front()->node().position());

    contour.ContourComplete.Add(this, &MiniGame5MissionManager::OnContourComplete);
    contour.ContourStepComplete.Add(this, &MiniGame5MissionManager::OnContourStepComplete);
    contour.ContourStepSelected.Add(this, &MiniGame5MissionManager::OnContourStepSelected);
    PopUp();
}

void MiniGame5MissionManager::PopUp() {
    Tween popUp = Tween::Sequence();
    for (const Ref<TargetPoint>& dot : _contourController->Points()) {
        // Beside the sequence, whose own clock would rule a call inside it: the bubble keeps to real time.
        Tween::DelayedCall(PlaySoundDuration, Clock::Real, this,
                           [] { AudioController::PlaySound("bubble", Zelk::StreamGroup::FX); });
        // Each dot waits 0.26 seconds and then grows for 0.26, all from time 0 of the sequence, so
        // they rise together and Ready follows after about 0.52 seconds.
        popUp.Insert(0, Tween::Scale(dot->pointTransform, 1, ScalePointDuration)
                            .SetEase(Ease::OutBounce)
                            .SetDelay(ScalePointDuration));
    }
    popUp.OnComplete(this, &MiniGame5MissionManager::Ready);
}

void MiniGame5MissionManager::Ready() {
    // The point is switched on before the event, so listeners find it ready to drag.
    _contourController->PointController()->SetActive(true);
    MissionReady();
}

void MiniGame5MissionManager::OnContourStepSelected(std::vector<Ref<TargetPoint>> dots) {
    for (const Ref<TargetPoint>& dot : dots) {
        const Ref<Node>& picture = dot->pointTransform;
        // One full turn from the present angle: a picture at 30 degrees goes to 390, which looks
        // the same, so the restart of the loop shows no jump.
        const Vec3 turned{0, 0, picture->localRotation().z + 360};
        // These loops have no end of their own. The shared id lets OnContourStepComplete stop them
        // all at once, whichever dot was reached.
        QVirtual::AddToQueueT(PointSelectedTweenID,
                              Tween::LocalRotate(picture, turned, 2, Engine::RotateMode::Beyond360)
                                  .SetLoops(Tween::endless, LoopType::Restart));
    }
}

void MiniGame5MissionManager::OnContourStepComplete(Ref<TargetPoint> dot) {
    QVirtual::KillQueueT(PointSelectedTweenID);
    // The number grows in the callback, so it appears once the dot has finished shrinking.
    Tween::Scale(dot->pointTransform, _deactivatedPointScale, ScalePointDuration)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this, dot] {
            if (dot)
                Tween::Scale(_labels.at(static_cast<std::size_t>(dot->id)), 1, ScalePointDuration)
                    .SetEase(Ease::OutBounce);
        });
}

void MiniGame5MissionManager::OnContourComplete() {
    AudioController::PlaySound("finish_2");
    const Ref<Node>& picture = _contourController->CharacterTransform();
    // The second scale goes to the size already reached, so it only holds the picture for another
    // 0.7 seconds; HideContour comes after 1.4 in all.
    Tween::Sequence()
        .Append(Tween::Scale(picture, 1, CharacterScaleDuration).SetEase(Ease::OutBounce))
        .Append(Tween::Scale(picture, 1, CharacterScaleDuration).SetEase(Ease::OutBounce))
        .OnComplete(this, &MiniGame5MissionManager::HideContour);
}

void MiniGame5MissionManager::HideContour() {
    for (const Ref<Engine::LineRenderer>& line : _contourController->LineRenderers()) line->SetEnabled(false);
    for (const Ref<Node>& label : _labels) label->SetActive(false);

    Tween shrink = Tween::Sequence();
    for (const Ref<TargetPoint>& dot : _contourController->Points()) {
        // Neighbouring dots shrink differently: dot 2 takes 0.4 seconds and dot 3 takes 0.3. The
        // tweens are joined, so Finish waits for the longest.
        const bool even = dot->id % 2 == 0;
        shrink.Join(
            Tween::Scale(dot->pointTransform, 0, even ? 0.4f : 0.3f).SetEase(even ? Ease::InBack : Ease::OutBounce));
    }
    // The point has nothing left to do, and would hide a piece of the picture.
    shrink.Join(Tween::Scale(_contourController->PointController()->MovableObject(), 0, 0.3f).SetEase(Ease::InBack));
    shrink.OnComplete(this, &MiniGame5MissionManager::Finish);
}

void MiniGame5MissionManager::Finish() {
    Unsubscribe();
    // Contour 3 is stored as "Contour3" with the value 1, before MissionComplete, so a listener
    // can already read it.
    Engine::Preferences::SetInt(fmt::format("Contour{}", _levelId), 1);
    Log::Info("MiniGame5: contour {} is done, and the preferences are updated", _levelId);
    MissionComplete();
}

// Mirrors the three Add calls in LoadLevel; a handler added there has to be removed here too.
void MiniGame5MissionManager::Unsubscribe() {
    ContourController& contour = *_contourController;
    contour.ContourComplete.Remove(this, &MiniGame5MissionManager::OnContourComplete);
    contour.ContourStepComplete.Remove(this, &MiniGame5MissionManager::OnContourStepComplete);
    contour.ContourStepSelected.Remove(this, &MiniGame5MissionManager::OnContourStepSelected);
}

}
