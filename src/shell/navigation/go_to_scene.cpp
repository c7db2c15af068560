#include "shell/navigation/go_to_scene.h"

#include "shell/scene_list/scene_loader.h"

void GoToScene::Go() {
    // Another finger got there first, in the frame before the cover came down.
    if (Zelk::SceneLoader::IsLoadingLevel()) return;
    Tween::KillAll();
    Zelk::SceneLoader::SwitchToScene(target);
}

void GoToScene::Describe(Engine::Fields& field) {
    field("target", target);
    field.Method("Go", this, &GoToScene::Go);
}
