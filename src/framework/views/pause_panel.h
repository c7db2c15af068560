#pragma once

#include "engine/input/input.h"
#include "framework/views/control_handlers.h"
#include "framework/views/dialogue_panel.h"
#include "framework/views/pause_manager.h"

namespace Zelk {

namespace SceneManagement {
class SleeplessSceneBaseOffer;
}

/// The panel that is open while the game is paused.
class PausePanel : public DialoguePanel {
public:
    /// Whether the back key pauses and resumes.
    bool show_on_esc = true;
    /// Otherwise a player who comes back from the background finds the game still paused.
    bool ignore_application_pause = true;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

    void ShowPannel(bool param, bool use_tween = true) override;
    void OnBlockerClick() override { PauseManager::SetPause(false); }
    void Describe(Engine::Fields& field) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPause(bool pause);
    void OnApplicationPause(bool pause);
    void OnKeyPressed(Engine::Key key);

    std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;
};

/// A button that pauses the game, or resumes it.
class PauseButton final : public ButtonClickHandler {
public:
    bool pause = false;

    void OnButtonClick() override { PauseManager::SetPause(pause); }
    void Describe(Engine::Fields& field) override;
};

/// A button that does both in turn.
class PauseToggleButton final : public ButtonClickHandler {
public:
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

}
