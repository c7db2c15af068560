/*
 * Keeps one pause state for two sources, the game and the application going to the background.
 * Both end in ApplyPauseState, which acts only on a change and then sets time, sound and
 * listeners.
 */
#include "framework/views/pause_manager.h"

#include "engine/sound/audio_listener.h"
#include "framework/ads/ads_interop.h"
#include "framework/runtime/application_event_agent.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/coroutine_handler.h"

namespace Zelk {

void PauseManager::SetPause(bool pause) {
    allowAppPause = !pause;
    ApplyPauseState(pause);
}

void PauseManager::StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause.Add(&OnApplicationPause);
}

void PauseManager::OnApplicationPause(bool pause) {
    // While a full-screen ad is up, neither leaving nor returning changes the state.
    if (allowAppPause && !ADS::Core::AdsInterop::isFullscreenAdVisible()) ApplyPauseState(pause);
}

void PauseManager::ApplyPauseState(bool newState) {
    if (std::exchange(pauseState, newState) == newState) return;
    // Resuming sets the scale to 1, whatever it was before the pause.
    Time::SetScale(newState ? 0 : 1);
    Engine::AudioListener::SetPaused(newState);
    if (newState) CoroutineHandler::Start(UpdateTimeScale());
    OnPause.Invoke(newState);
}

Routine PauseManager::UpdateTimeScale() {
    while (pauseState) {
        Time::SetScale(0);
        co_await Engine::FixedStep();
    }
}

}
