/*
 * Gives the contour game its music, its hint for a waiting child, its cheering friends and its
 * ending. The parts meet through the mission manager's events: MissionReady starts the helper, and
 * MissionComplete stops it, sets the friends cheering and brings up the win panel. The hint asks
 * the mission manager for the contour each time it is shown, so it follows a change of contour.
 */
#include "minigames/group_a/contours/game_manager.h"

#include "minigames/group_a/contours/mission_manager.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Project::Scripts::MiniGame5 {

std::string MiniGame5BackgroundSound::ClipOf(Sound source) {
    switch (source) {
    case Sound::None: return {};
    case Sound::BackgroundMusic: return "music3";
    }
    throw std::out_of_range("sound");
}

void MiniGame5BackgroundSound::Describe(Engine::Fields& field) {
    BackgroundSoundBase::Describe(field);
    field("sound", sound);
}

void MiniGame5Helper::ShowTip() {
    const Ref<MiniGame5MissionManager> manager = _missionManager;
    // A hint needs a loaded contour and, below, a target to point at; without either it does
    // nothing.
    if (!manager || !manager->Contour()) return;
    Controllers::MovablePointController& point = *manager->Contour()->PointController();
    const auto& target = point.TargetBehaviour();
    if (!target) return;

    point.ScaleEffect(target->node(), pulses);
    // A finger still on show is stopped first, as the next line replaces the pointer needed to
    // stop it.
    StopTip();
    _fingerTutorial = FingerTutorial::Create(Tap(target->node()).SetLoops(taps, LoopType::Restart));
    _fingerTutorial->GetFinger()->SetSortingOrder(fingerSortingOrder);
    _fingerTutorial->Play();
}

void MiniGame5Helper::StopTip() {
    // The member is emptied before Stop runs, so a second call finds nothing to stop.
    if (const auto tutorial = std::exchange(_fingerTutorial, nullptr)) tutorial->Stop();
}

void MiniGame5Onlookers::Describe(Engine::Fields& field) {
    field("friends", friends);
    field("cheers", cheers);
    field("rest", rest);
}

void MiniGame5Onlookers::OnEnable() {
    Listen(MiniGame5MissionManager::MissionComplete, &MiniGame5Onlookers::Cheer);
}

void MiniGame5Onlookers::Cheer() {
    // Friends and cheers pair up by index and the shorter list sets the end: with three friends
    // and two cheers, the third friend keeps still.
    for (std::size_t i = 0; i < friends.size() && i < cheers.size(); ++i) {
        friends[i]->state().SetAnimation(0, cheers[i], false);
        friends[i]->state().AddAnimation(0, rest, true);
    }
}

void MiniGame5Manager::Describe(Engine::Fields& field) {
    field("winPanel", winPanel);
    field("missionManager", missionManager);
    field("helper", helper);
    field("backgroundSound", backgroundSound);
}

void MiniGame5Manager::OnEnable() {
    Listen(MiniGame5MissionManager::MissionReady, [this] { helper->Active(); });
    Listen(MiniGame5MissionManager::MissionComplete, &MiniGame5Manager::OnMissionComplete);
}

void MiniGame5Manager::OnMissionComplete() {
    helper->Inactive();
    MicroGamesController::BonusStarsCount = 0;
    Tween::DelayedCall(1, Clock::Real, winPanel, &UIPanel::Show);
}

void MiniGame5Manager::OnDestroy() {
    Orbek::QVirtual::KillAll();
}

}
