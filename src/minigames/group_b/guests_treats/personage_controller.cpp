/*
 * Takes one guest through his visit: he walks in, shows his wishes one by one, and walks out,
 * after which OnSpawn fires. desireList and currentIndexDesire carry the state between these
 * steps; arrival fills the list and resets the index, and NextDesire moves it on. Served treats
 * come in through ShadowController::OnCheck, so a wish goes down when a treat lands and not when
 * it is tapped.
 */
#include "minigames/group_b/guests_treats/personage_controller.h"

#include "audio/audio_controller.h"
#include "engine/input/input.h"
#include "framework/utils/random_choice.h"
#include "minigames/group_b/guests_treats/desire_controller.h"
#include "minigames/group_b/guests_treats/gusta_grandma_controller.h"
#include "minigames/group_b/guests_treats/shadow_controller.h"
#include "toolkit/characters/speech.h"
#include "toolkit/characters/stride.h"

namespace Pelkor::MiniGame3 {

namespace {

constexpr const char* footsteps = "footsteps pimlo";
constexpr float walkInSeconds = 2;
constexpr float walkOutSeconds = 3;
/// The guests' tray walks are the cast's walks in quicker steps: their standing foot keeps its place at this many
/// units a second, at the figure's own size.
constexpr float trayWalkFootSpeed = 3.2f;

}

void PersonageController::Describe(Engine::Fields& field) {
    field("pointIdle", pointIdle);
    field("pointOut", pointOut);
    field("shadowTemplate", shadowTemplate);
    field("parentShadow", parentShadow);
    field("desireController", desireController);
    field("_voices", _voices);
    field("listsName", listsName);
    field("plateController", plateController);
}

void PersonageController::OnCreate() {
    personageAnimation = node().Get<PersonageAnimation>();
}

void PersonageController::OnEnable() {
    Listen(ShadowController::OnCheck, &PersonageController::CheckCountTreat);
}

void PersonageController::OnUpdate() {
    // A developer's shortcut past the wish on show; during a walk there is none to skip.
    if (Engine::Input::KeyWentDown(Engine::Key::N) && isWishing()) NextDesire();
}

bool PersonageController::isWishing() const {
    return desireController && desireController->TreatID != -1 && currentDesire();
}

// Null covers two times with no wish: before his first arrival, when the list is empty, and on the
// way out, when the index stands one past the end. Callers test the pointer and need no range
// check of their own.
const ShortInfoTreatinListTreat* PersonageController::currentDesire() const {
    const auto index = static_cast<std::size_t>(currentIndexDesire);
    return currentIndexDesire >= 0 && index < desireList.size() ? &desireList[index] : nullptr;
}

void PersonageController::Move(const Ref<Node>& target, bool moveBack, float duration, Action callback) {
    const float targetX = target->position().x;
    const auto setOff = [this, targetX, duration] {
        AudioController::PlaySound(footsteps, AudioController::FX, 1, true);
        // Comes before the pace is worked out, since timeScale is written to the entry that is
        // current on track 0.
        if (personageAnimation) personageAnimation->SetAnimation(0, AnimationNames::Walk);
        // In two seconds and out in three: the steps keep pace with either, or the feet would slide.
        const auto walk = personageAnimation && personageAnimation->skeleton && duration > 0
                              ? personageAnimation->skeleton->state().current(0)
                              : nullptr;
        // The speed is the distance left at setting off over the duration: 8 units in 2 seconds
        // make 4 units a second, to be matched by a foot that covers 3.2.
        if (walk)
            walk->timeScale = Orbek::Characters::StridePace(std::abs(targetX - node().position().x) / duration,
                                                            trayWalkFootSpeed, node());
        // Mirrors the figure to face the target: 1 when it lies to the right, -1 when it lies to
        // the left or at the same x.
        node().SetLocalScale(Vec3(targetX > node().position().x ? 1.f : -1.f, 1, 1));
    };
    const auto arrive = [this, target, moveBack, callback] {
        AudioController::StopSound(footsteps);
        if (personageAnimation) personageAnimation->SetAnimation(0, AnimationNames::Idle);
        // On the way out the wishes must not be filled and shown again.
        if (!moveBack) {
            SetRandomCountDesire();
            ShowDesire();
        }
        // Runs while the guest is still active. On the way out it fires OnSpawn, so the next guest
        // is brought in, or the end panel put on its delay, before this one is switched off.
        if (callback) callback();
        if (target == pointOut) node().SetActive(false);
    };
    Tween::MoveX(node(), targetX, duration).SetEase(Ease::Linear).OnStart(this, setOff).OnComplete(this, arrive);
}

void PersonageController::SetRandomCountDesire() {
    desireList.clear();
    currentIndexDesire = 0;
    countDesireElement = 0;
    // ListTreat must be set by now; MiniGame3Controller::Spawn and Init both assign it before they
    // start the walk.
    for (const ShortInfoTreatinListTreat& wish : ListTreat->treats) {
        desireList.push_back(wish);
        const Ref<Node> copy = shadowTemplate->Instantiate();
        copy->Get<ShadowController>()->Init(listsName, wish, parentShadow);
        ++countDesireElement;
    }
}

void PersonageController::ShowDesire() {
    const ShortInfoTreatinListTreat& wish = desireList.at(static_cast<std::size_t>(currentIndexDesire));
    desireController->Show(wish);
    desireController->UpdateCount(wish.count);
}

void PersonageController::CheckCountTreat(TreatsName treat) {
    // Only the wish on show is served: a treat that lands after it has changed is not counted against another.
    const ShortInfoTreatinListTreat* shown = currentDesire();
    if (!shown || shown->id != static_cast<int>(treat)) return;
    // Fetched again by index because currentDesire gives a const pointer; the test above has
    // already shown the index to be in range.
    ShortInfoTreatinListTreat& wish = desireList[static_cast<std::size_t>(currentIndexDesire)];
    --wish.count;
    desireController->UpdateCount(wish.count);
    // For a wish of 2, the first landing leaves 1 and stops here; the second leaves 0 and goes on
    // to the next wish.
    if (wish.count > 0) return;
    // Colours the silhouette before the wish changes.
    OnCpmpletedFindTreat(treat);
    NextDesire();
}

// The N key comes here too, and then the silhouette keeps its colour as it was, since
// OnCpmpletedFindTreat is fired only by CheckCountTreat.
void PersonageController::NextDesire() {
    const PlayingSound thanks = SpecialAudioController::PlayVoice(Zelk::Utils::GetRandomElement(_voices), 1, false);
    if (personageAnimation && personageAnimation->skeleton)
        Orbek::Characters::Speak(*personageAnimation->skeleton, thanks);
    ++currentIndexDesire;
    // Three wishes have the indexes 0, 1 and 2; the step to 3 sends him away.
    if (currentIndexDesire < static_cast<int>(desireList.size()))
        ShowDesire();
    else
        EndDesire();
}

void PersonageController::EndDesire() {
    desireController->Hide();
    Move(pointOut, true, walkOutSeconds, {this, &PersonageController::NextPersonage});
}

void PersonageController::NextPersonage() {
    OnSpawn();
}

void PersonageController::Init(const Pelkor::ListTreat* list) {
    ListTreat = list;
    Move(pointIdle, false, walkInSeconds);
}

void PersonageController::SetDisere() {
    SetRandomCountDesire();
    ShowDesire();
}

}
