/*
 * Carries out the switches that end in another scene. Both kinds first cover the screen, then
 * raise the obscured event, consult the offers and pass the reply to ContinueAfterOffers; the one
 * via an empty scene unloads the old scene before the consult. Their LoadAction ends in the shared
 * LoadTarget, which runs the loadables, loads the scene and completes. An offer can change
 * target_scene on the way, so the name is read as late as possible.
 */
#include "framework/scenes/scene_transitions.h"

#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"
#include "framework/views/warning_panel.h"

namespace Zelk::SceneManagement {

using Engine::World;
using Loader = SceneLoaderBase;

void SceneTransitionHandler::AllowSceneActivation(bool allow) {
    TransitionHandler::AllowSceneActivation(allow);
    // Before the load has started there is no operation to tell; LoadTarget applies
    // allow_done_transition once there is one.
    if (operation) operation->allowActivation = allow;
}

void SceneTransitionHandler::BeginLoading() const {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    Loader::ChangeLoadProgress(0.01f);
}

Routine SceneTransitionHandler::LoadTarget(float base, float share) {
    // Taken before the load phase, so that time spent on loadables counts towards the animation's.
    const float start = Time::realNow();
    co_await RunLoadPhase();

    if (!StartSceneLoad()) {
        Loader::LogMessage(fmt::format("First scene {} are not found.", target_scene), true);
        WarningPanel::ShowNoConnection();
        co_return;
    }
    operation->allowActivation = allow_done_transition;
    co_await WaitOutAnimation(start);

    while (!operation->isDone()) {
        // The sum can pass 1, hence the cap: with a base of 0.05 and a share of 1, a progress of
        // 0.97 would give 1.02.
        Loader::ChangeLoadProgress(std::min(base + operation->progress() * share, 1.f));
        co_await NextFrame();
    }
    Loader::ChangeLoadProgress(1);

    while (!allow_done_transition || !Loader::IsSceneActive(target_scene)) co_await NextFrame();
    // Reached only when completion is allowed and the target is the active scene.
    Complete();
}

bool SceneTransitionHandler::StartSceneLoad() {
    Loader::LogMessage("Load target scene: " + target_scene);
    // The fallback is written back to target_scene, because LoadTarget waits for the scene of that
    // name to become active. With the missing name it would wait for ever.
    if (!World::CanLoad(target_scene)) target_scene = Loader::first_scene();
    operation = World::LoadAsync(target_scene);
    return operation != nullptr;
}

void TransitionHandlerMain::PrepareTransition() {
    Loader::LogMessage("Prepare default transition");
    CoverThen(&TransitionHandlerMain::ChangeScene);
}

void TransitionHandlerMain::ChangeScene() {
    RaiseScreenObscured();
    ContinueAfterOffers(Loader::CheckAllOffers(Loader::GetCurrentSceneName(), target_scene));
}

Routine TransitionHandlerMain::LoadAction() {
    BeginLoading();
    co_await LoadTarget(0.05f, 1);
}

void TransitionViaEmpty::PrepareTransition() {
    Loader::LogMessage("Prepare transition via empty");
    CoverThen(&TransitionViaEmpty::LeaveScene);
}

void TransitionViaEmpty::LeaveScene() {
    RaiseScreenObscured();
    BeginLoading();
    // Kept because the offers are asked only after this scene is unloaded, when the active scene
    // no longer tells which one was left.
    current_scene = Loader::GetCurrentSceneName();
    CoroutineHandler::Start(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    Loader::LogMessage("Load empty scene");
    World::CreateScene(Loader::none_scene);
    const auto unloading = World::UnloadAsync(current_scene);
    while (!unloading->isDone()) {
        // Unloading fills the first half of the bar, and LoadTarget goes on from 0.6.
        Loader::ChangeLoadProgress(unloading->progress() * 0.5f);
        co_await NextFrame();
    }

    const OfferReply reply = Loader::CheckAllOffers(current_scene, target_scene);
    // The cover turns transparent while the ad is up; LoadAction makes it opaque again.
    if (reply == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
    ContinueAfterOffers(reply);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    co_await LoadTarget(0.6f, 0.5f);
}

}
