#pragma once

#include "engine/platform/window_event.h"
#include "framework/views/pointer_click.h"
#include "shell/scene_list/scenes.h"

namespace Zelk::SceneManagement {

/// Goes to a scene when its node is tapped.
class GoToSceneButton final : public PointerClickBase {
public:
    void Click(const Engine::PointerEvent& eventData) override;

    void Describe(Engine::Fields& field) override;

private:
    /// A scene's name, which wins over `target`.
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;
};

/// Goes to a scene on the back key.
class SwitchBackToScene final : public Engine::Component {
public:
    void ProcessKey(Engine::Key key);
    void Action();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Wins over `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::None;
};

}
