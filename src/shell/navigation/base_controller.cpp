/*
 * Runs the controller's Release through a simulated scene transition that asks for ads, hides the
 * loading display and fades to black.
 */
#include "shell/navigation/base_controller.h"

#include "shell/scene_list/scene_loader.h"

void BaseController::TransitionRelease() {
    Zelk::SceneLoader::SimulateTransition({this, &BaseController::Release}, true)
        .VisibleLoading(false)
        .FadeColor(Color::black);
}

void BaseController::Describe(Engine::Fields& field) {
    field("self", self);
    field("withoutHelp", withoutHelp);
}
