/*
 * Shows a tapping finger after a spell without touches. SwipeManager's static events start and
 * stop the countdown, and the end panel's stars retire the hint.
 */
#include "minigames/group_b/berry_carousels/finger_hint.h"

#include "minigames/group_b/berry_carousels/swipe_manager.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/finger/finger_tutorial.h"

namespace Pelkor::MiniGame8 {

void MiniGame8FingerTutorial::Describe(Engine::Fields& field) {
    field("_start", _start);
    field("_end", _end);
}

void MiniGame8FingerTutorial::OnEnable() {
    Listen(SwipeManager::StartFingerTutorial, &MiniGame8FingerTutorial::StartFingerTutorial);
    Listen(SwipeManager::StopFingerTutorial, &MiniGame8FingerTutorial::StopFingerTutorial);
    Listen(UIPanel::ShowMainStars, &MiniGame8FingerTutorial::Retire);
}

void MiniGame8FingerTutorial::StartFingerTutorial() {
    // Clears the old countdown and finger first, so repeated starts never leave two timers
    // running.
    StopFingerTutorial();
    if (retired) return;
    _fingerTutorial = Tween::DelayedCall(idleSeconds, Clock::Real, this, [this] {
        _finger = FingerTutorial::Create(Tap(_start, false).SetLoops(Tween::endless, LoopType::Restart));
        _finger->Play();
    });
}

void MiniGame8FingerTutorial::StopFingerTutorial() {
    // The member is emptied before Stop runs, so isShown is already false by then.
    if (_finger) std::exchange(_finger, nullptr)->Stop();
    if (_fingerTutorial.isActive()) std::exchange(_fingerTutorial, {}).Kill();
}

void MiniGame8FingerTutorial::Retire() {
    // Set before stopping; from here on a start only clears and returns.
    retired = true;
    StopFingerTutorial();
}

}
