/*
 * Reserves room for tweens at start-up and ties them to the pause event. A pause stops and records
 * them all, and a resume plays that record.
 */
#include "shell/startup/tween_engine_setup.h"

#include "framework/runtime/awake_static.h"
#include "framework/views/pause_manager.h"

namespace Zelk {
namespace {

constexpr int tweenCapacity = 200;
constexpr int sequenceCapacity = 10;

}

void TweenEngineSetup::InitDefault() {
    AwakeStatic::Done();
    Tween::Reserve(tweenCapacity, sequenceCapacity);
    PauseManager::OnPause.Add(&OnPause);
}

void TweenEngineSetup::OnPause(bool paused) {
    if (paused) {
        Tween::PauseAll();
        paused_tweens = Tween::All(); // Those that the game had paused itself resume with the rest.
    } else {
        // The exchange empties the record, so a second resume in a row plays nothing.
        for (const Tween& tween : std::exchange(paused_tweens, {})) tween.Play();
    }
}

}
