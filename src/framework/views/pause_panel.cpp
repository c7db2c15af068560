/*
 * Shows a panel that follows PauseManager. The back key, the blocker and the buttons change only
 * the manager's state; its OnPause event then opens or closes the panel. The panel also decides
 * whether the display may sleep.
 */
#include "framework/views/pause_panel.h"

#include "engine/platform/application.h"
#include "framework/ads/ads_interop.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/key_listener.h"

namespace Zelk {

using SceneManagement::SceneLoaderBase;
using SceneManagement::SleeplessSceneBaseOffer;

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Null until OnStart has looked for the offer, and OnEnable can already have called this
    // method by then.
    if (!sleeplessScene) return;
    // Even a scene that keeps the display awake lets it dim during a pause.
    SleeplessSceneBaseOffer::SetSleepTimeout(!param &&
                                             sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

void PausePanel::Describe(Engine::Fields& field) {
    DialoguePanel::Describe(field);
    field("show_on_esc", show_on_esc);
    field("ignore_application_pause", ignore_application_pause);
    field.Method("IgnoreApplicationPause", this, &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnStart() {
    DialoguePanel::OnStart();
    sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports changes only, so a pause that began earlier has to be picked up here.
    OnPause(PauseManager::IsPaused());
    Listen(PauseManager::OnPause, &PausePanel::OnPause);
    Listen(Engine::Application::OnPause, &PausePanel::OnApplicationPause);
    // Read only on enabling; a later change waits for the next time.
    if (!show_on_esc) return;
    KeyListener::AddKey(Engine::Key::Escape);
    Listen(KeyListener::OnKeyPressed, &PausePanel::OnKeyPressed);
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Without this the game could stay stopped with no panel left to resume it.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    if (!ADS::Core::AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::OnApplicationPause(bool pause) {
    // Goes through SetPause, which also stops PauseManager from resuming by itself on return.
    if (pause && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnKeyPressed(Engine::Key key) {
    if (key == Engine::Key::Escape) PauseManager::TogglePause();
}

void PauseButton::Describe(Engine::Fields& field) {
    ButtonClickHandler::Describe(field);
    field("pause", pause);
}

}
