/*
 * Maps the Scenes enum onto a loader that works with names: switches go out as enum names, and the
 * current scene's name is turned back into a value, or None if the enum lacks it. It also relays
 * the engine's scene changes to listeners as a pair, remembering the last scene in between.
 */
#include "shell/scene_list/scene_loader.h"

#include "framework/utils/text.h"

namespace Zelk {

using Engine::World;
using SceneManagement::Transition;

SceneLoader::SceneLoadedEvent SceneLoader::OnSceneLoaded;

Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, Engine::LoadMode) {
    return SwitchToScene(Engine::EnumName(target_scene), fade_duration);
}

Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration,
                                      Engine::LoadMode) {
    return SwitchToScene(Engine::EnumName(target_scene), transition_type, fade_duration);
}

Scenes SceneLoader::GetCurrentScene() {
    return Utils::ToEnum(GetCurrentSceneName(), Scenes::None);
}

Transition SceneLoader::SwitchBackFromGame(bool subLevelChosen) {
    return SwitchToScene(subLevelChosen ? GetCurrentScene() : Scenes::Levels);
}

void SceneLoader::SceneLoadedEvent::Add(Handler handler) {
    // Listeners may have gone with their owners, without a word, and left the hook in place.
    World::OnActiveSceneChanged.Remove(&Relay);
    World::OnActiveSceneChanged.Add(&Relay);
    // Read afresh, because changes go unrecorded while Relay is not hooked up.
    active = GetCurrentScene();
    listeners.Add(std::move(handler));
}

void SceneLoader::SceneLoadedEvent::Remove(const Handler& handler) {
    listeners.Remove(handler);
    if (!listeners) World::OnActiveSceneChanged.Remove(&Relay);
}

void SceneLoader::SceneLoadedEvent::Relay(Engine::Scene& entered) {
    const Scenes to = Utils::ToEnum(entered.name(), Scenes::None);
    // The exchange stores the new scene before any listener runs: from Levels to MiniGame2 they
    // get (Levels, MiniGame2), and active is already MiniGame2.
    OnSceneLoaded.listeners(std::exchange(OnSceneLoaded.active, to), to);
}

}
