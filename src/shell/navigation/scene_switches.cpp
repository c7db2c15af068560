/*
 * Two components that switch scenes, one on a click and one on Escape. Each prefers its own scene
 * name and falls back on the name of its enum value, which works because the values are named
 * after the scenes. The Escape handler is attached in OnEnable and taken off in OnDisable.
 */
#include "shell/navigation/scene_switches.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/views/key_listener.h"
#include "shell/scene_list/scene_loader.h"

namespace Zelk::SceneManagement {

void GoToSceneButton::Click(const Engine::PointerEvent&) {
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    // With no safeTarget and a target of MiniGame3, the scene asked for is "MiniGame3".
    SceneLoader::SwitchToScene(safeTarget.empty() ? Engine::EnumName(target) : safeTarget);
}

void GoToSceneButton::Describe(Engine::Fields& field) {
    field("safeTarget", safeTarget);
    field("resetGameMode", resetGameMode);
    field("target", target);
}

void SwitchBackToScene::ProcessKey(Engine::Key key) {
    if (key == Engine::Key::Escape) Action();
}

void SwitchBackToScene::Action() {
    SceneLoader::SwitchToScene(sceneName.empty() ? Engine::EnumName(target_scene) : sceneName);
}

void SwitchBackToScene::Describe(Engine::Fields& field) {
    field("sceneName", sceneName);
    field("target_scene", target_scene);
    field.Method("Action", this, &SwitchBackToScene::Action);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Engine::Key::Escape, {this, &SwitchBackToScene::ProcessKey});
}

void SwitchBackToScene::OnDisable() {
    KeyListener::OnKeyPressed.Remove({this, &SwitchBackToScene::ProcessKey});
}

}
