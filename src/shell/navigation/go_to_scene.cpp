/*
 * Kills all running tweens before it asks for the switch, so those that the switch itself starts
 * are spared.
 */
#include "shell/navigation/go_to_scene.h"

#include "shell/scene_list/scene_loader.h"

void GoToScene::Go() {
    Tween::KillAll();
    Zelk::SceneLoader::SwitchToScene(target);
}

void GoToScene::Describe(Engine::Fields& field) {
    field("target", target);
    field.Method("Go", this, &GoToScene::Go);
}
