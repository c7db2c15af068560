/*
 * Starts transitions and answers which scene the game is in or heading for. The switching calls
 * each build a handler and pass it to ApplyTransition, which stores it in the static
 * transition_handler. That pointer decides the rest: while it is set, a further transition is
 * refused, and the target scene is read from it and can be redirected through it. StaticAwake
 * takes the same path at start-up.
 */
#include "framework/scenes/scene_loader_base.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_transitions.h"
#include "framework/scenes/simulated_transitions.h"
#include "framework/utils/editor.h"

namespace Zelk::SceneManagement {

Transition SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration));
}

Transition SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                          float fade_duration) {
    // Resolved before the next line, because the settings may themselves say None.
    if (transition_type == TransitionMethod::Default) transition_type = ZelkSettings::settings().transition_method;
    // None turns into a duration of 0 whatever the caller passed. The conditional yields a float,
    // so this picks the two-argument overload and does not recurse.
    return SwitchToScene(std::move(target_scene), transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene)));
}

Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration));
}

Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                               float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

// Returns the handler that is running afterwards. On a refusal that is the earlier one, not the
// caller's; for a null or invalid handler with nothing running it is null.
Transition SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
    if (transition_handler) {
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
    } else if (handler && handler->IsValid()) {
        // The log below needs this reference, because `handler` is empty after the move.
        const TransitionHandler& accepted = *(transition_handler = std::move(handler));
        // The cover comes down in a frame or so; until then a second finger's release would still press a button.
        Engine::InputFeed::Interrupt();
        LogMessage(fmt::format("Apply {}: {}", Engine::ShortTypeName(typeid(accepted)), accepted.target_scene));
    }
    return transition_handler;
}

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done();
    // A game started directly in another scene stays there.
    if (GetCurrentSceneName() != zero_scene) return;
    Engine::Window::ClearToBlack();
    // At the end of the frame, so that whatever the other hooks queue is loaded in this first transition.
    CoroutineHandler::Start(
        EndOfFrame(), [] { SwithToFirstScene(); }, false);
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return transition_handler ? transition_handler->target_scene : GetCurrentSceneName();
}

// Must come before StartSceneLoad reads the name. A later change would leave LoadTarget waiting
// for a scene that is not the one being loaded.
void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (transition_handler)
        transition_handler->target_scene = std::move(scene);
    else
        LogMessage("You can set the target scene only when switching the scene transition.", true);
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const Engine::Scene& active = Engine::World::activeScene();
    return Engine::EqualsIgnoringCase(active.name(), scene_name) ||
           (active.buildIndex() == 0 && Engine::EqualsIgnoringCase(scene_name, none_scene));
}

// Listeners run under Utils::Try, so one that throws does not end the loading routine that reports
// the progress.
void SceneLoaderBase::ChangeLoadProgress(float percent) {
    Utils::Try(logTag() + "OnLoadProgressChange Error:", [percent] { OnLoadProgressChange(percent); });
}

std::string SceneLoaderBase::logTag() {
    return Utils::isEditor() ? "<color=#22B5B0><b>SceneLoader ► </b></color>" : "SceneLoader ► ";
}

// Errors are written whatever the debug setting says.
void SceneLoaderBase::LogMessage(const std::string& msg, bool error) {
    if (error)
        Log::Error(logTag() + msg);
    else if (ZelkSettings::settings().scene_loader_debug)
        Log::Info(logTag() + msg);
}

}
