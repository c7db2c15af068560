#include "minigames/group_b/guests_treats/desire_controller.h"

#include "minigames/group_b/guests_treats/treat_controller.h"
#include "toolkit/records/persistable_so.h"

namespace Pelkor {

namespace {

/// Where the count's marker waits while no wish is on show: out of sight, under its holder.
constexpr Vec3 away{0, 500, 0};

}

void DesireController::Describe(Engine::Fields& field) {
    field("treatRender", treatRender);
    field("target", target);
    field("filed", filed);
    field("txtCount", txtCount);
    field("cloud", cloud);
}

void DesireController::OnEnable() {
    Listen(MiniGame3::TreatController::OnCallBackTouchDelegate, &DesireController::Check);
}

void DesireController::Show(const ShortInfoTreatinListTreat& wish) {
    TreatID = wish.id;
    if (const Treat* found = PersistableSO::Instance->TreatDatabase->GetTreat(wish.id)) treat = *found;
    treatRender->sprite = treat.ico;
    StopFingerTutorial();
    SelectRightTreat(TreatID);
    cloud->ShowCloud({this, &DesireController::ShowTreat});
}

void DesireController::ShowTreat() {
    treatRender->SetEnabled(true);
    // The count comes with the treat: on its own, before the cloud, it would hang in the air.
    // The marker's canvas lies over the main camera's view, where the target's point on the screen is its own.
    filed->SetPosition(Vec3(Vec2(target->position()), filed->position().z));
}

void DesireController::UpdateCount(int value) {
    txtCount->text = std::to_string(value);
}

void DesireController::Check(TreatsName served, const Engine::Delegate<bool>& callback) {
    const bool answer = static_cast<int>(served) == TreatID;
    if (callback) callback(answer);
    ShowEmoji(answer);
}

void DesireController::Hide() {
    StopFingerTutorial();
    TreatID = -1;
    treatRender->SetEnabled(false);
    cloud->HideCloud(false);
    filed->SetLocalPosition(away);
}

}

namespace Pelkor::MiniGame3 {

namespace {

constexpr float hintDelay = 5;

}

void TreatHelper::Describe(Engine::Fields& field) {
    field("Food", Food);
}

void TreatHelper::OnEnable() {
    Listen(DesireController::SelectRightTreat, &TreatHelper::SelectRightTreat);
    Listen(DesireController::StopFingerTutorial, &TreatHelper::StopFingerTutorial);
}

void TreatHelper::SelectRightTreat(int id) {
    _treatId = id;
    for (const Ref<TreatController>& treat : Food)
        if (treat && static_cast<int>(treat->treatsName) == id)
            _helperTween =
                Tween::DelayedCall(hintDelay, Clock::Real, this, [this, treat] { StartFingerTutorial(treat); });
}

void TreatHelper::StartFingerTutorial(const Ref<TreatController>& treat) {
    if (!treat) return;
    using namespace Zelk_Tutorials;
    _fingerTutorial = FingerTutorial::Create(Tap(treat->node().position(), false).SetLoops(-1, LoopType::Restart));
    _fingerTutorial->Play();
}

void TreatHelper::StopFingerTutorial() {
    if (const auto tutorial = std::exchange(_fingerTutorial, nullptr)) tutorial->Stop();
    if (_helperTween.isActive()) _helperTween.Kill();
}

}
