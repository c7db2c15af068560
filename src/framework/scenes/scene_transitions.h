#pragma once

#include "engine/scene/world.h"
#include "framework/scenes/transition_handler.h"

namespace Zelk::SceneManagement {

/// What the transitions that end in another scene share: the loadables, and then the scene's own load.
class SceneTransitionHandler : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    void AllowSceneActivation(bool allow = true) override;

protected:
    /// Shows the loading views, and reports the first sliver of progress.
    void BeginLoading() const;
    /// Runs the loadables, loads the target and completes. The scene's progress is reported as `base` + `share` of it.
    Routine LoadTarget(float base, float share);

private:
    /// Falls back to the first scene. False when that is missing too.
    bool StartSceneLoad();

    std::shared_ptr<Engine::SceneOperation> operation;
};

/// The transition of every ordinary switch.
class TransitionHandlerMain final : public SceneTransitionHandler {
public:
    using SceneTransitionHandler::SceneTransitionHandler;

private:
    void PrepareTransition() override;
    void ChangeScene();
    Routine LoadAction() override;
};

/// Passes through an empty scene, so that the old one is gone before the offers and the loadables have their turn.
class TransitionViaEmpty final : public SceneTransitionHandler {
public:
    explicit TransitionViaEmpty(std::string target_scene) : SceneTransitionHandler(std::move(target_scene), -1) {}

private:
    void PrepareTransition() override;
    void LeaveScene();
    Routine LoadEmptyScene();
    Routine LoadAction() override;

    std::string current_scene;
};

}
