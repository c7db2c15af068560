#pragma once

#include "engine/scene/world.h"
#include "framework/runtime/safe_event.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/transition_handler.h"
#include "framework/settings/zelk_settings.h"

#include <ranges>

namespace Zelk::SceneManagement {

/// The only way the game changes scenes. One transition runs at a time; any other switch is refused meanwhile.
class SceneLoaderBase {
public:
    static constexpr const char* zero_scene = Engine::World::startScene;
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    /// Raised once in a transition, when the screen is covered.
    static inline SafeEvent<> OnScreenObscured;
    /// From 0 to 1.
    static inline Engine::Event<float> OnLoadProgressChange;

    // Switching. A negative duration means the settings' own; a scene that does not exist means the first scene.

    static Transition SwitchToScene(std::string target_scene, float fade_duration = -1);
    static Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1);
    static Transition SwithToFirstScene() { return SwitchToScene(first_scene()); }
    static Transition SwitchViaEmpty(std::string target_scene);
    /// Covers and uncovers the screen without leaving the scene. The first callback runs as it starts to uncover.
    static Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = -1);
    /// The same with the offers consulted, as though a scene of that name were being left.
    static Transition SimulateTransition(const std::string& name, Action on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(std::shared_ptr<TransitionHandler> handler);

    /// The start-up hook: leaves the start scene for the first scene.
    static void StaticAwake();

    // State

    static bool IsLoadingLevel() { return transition_handler != nullptr; }
    static Transition GetTransitionHandler() { return transition_handler; }
    static std::string GetCurrentSceneName() { return Engine::World::activeScene().name(); }
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// The current scene when no transition runs.
    static std::string GetTargetSceneName();
    /// Redirects the running transition.
    static void SetTargetScene(std::string scene);
    /// The target that an offer redirected away from; empty when there is none.
    static std::string GetSuspendedSceneName() { return suspended_scene; }
    /// The last scene left that is not an offer's.
    static std::string GetPreviousSceneName() { return previous_scene; }
    /// In any letter case. The start scene also answers to "None".
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
    static const std::string& first_scene() { return ZelkSettings::settings().first_scene_name; }
    static float transition_duration() { return ZelkSettings::settings().transition_duration; }

    // Offers

    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer& offer);
    template <class T>
    static void RemoveOffers() {
        const Offers offers = offers_list.value_or(Offers());
        for (const auto& offer : offers | std::views::reverse)
            if (dynamic_cast<T*>(offer.get())) RemoveOffer(*offer);
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(offers());
    }
    /// Asks the offers from the highest priority down, until one does not skip.
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);

    // Loadables

    /// Leaves it to the next transition's load phase, or to the running one's.
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const ILoadable& loadable);
    /// Disposes of every entry with that identifier.
    static void RemoveLoadable(std::string identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(loaddable_list);
    }
    static bool IsResourcesAreWaiting();
    /// The load phase; an empty routine when nothing waits.
    static Routine LoadResourcesAction();
    static void ChangeLoadProgress(float percent);

    // Logging

    static std::string logTag();
    /// What is not an error is written only with the settings' `scene_loader_debug`.
    static void LogMessage(const std::string& msg, bool error = false);

private:
    friend class TransitionHandler;
    class LoadResources;
    using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

    template <class T>
    static std::shared_ptr<T> FirstOf(const auto& list) {
        for (const auto& each : list)
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        return nullptr;
    }

    /// By ascending priority. The registered ones are created on first use.
    static Offers& offers();
    static OfferReply AskOffers(const std::string& current_scene, const std::string& target_scene);
    static void TrySetPreviousSceneName(const std::string& current_scene);

    static inline std::shared_ptr<TransitionHandler> transition_handler;
    static inline std::string suspended_scene;
    static inline std::string previous_scene = none_scene;
    static inline std::optional<Offers> offers_list;
    static inline std::vector<std::shared_ptr<ILoadable>> loaddable_list;
};

}
