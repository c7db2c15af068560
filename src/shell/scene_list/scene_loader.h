#pragma once

#include "engine/services/ad_types.h"
#include "framework/scenes/scene_loader_base.h"
#include "shell/scene_list/scenes.h"

namespace Zelk {

/// The framework's scene loader, in terms of the game's own `Scenes`.
class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    /// Tells of every change of the active scene. It listens to the engine only while it has listeners itself.
    class SceneLoadedEvent {
    public:
        /// Is given the scene left and the scene entered.
        using Handler = Engine::Delegate<Scenes, Scenes>;

        void Add(Handler handler);
        void Remove(const Handler& handler);

    private:
        static void Relay(Engine::Scene& entered);

        Engine::Event<Scenes, Scenes> listeners;
        Scenes active = Scenes::None;
    };

    using OnSceneLoadedDelegate = SceneLoadedEvent::Handler;
    static SceneLoadedEvent OnSceneLoaded;

    using SceneLoaderBase::SwitchToScene;
    /// A negative duration means the settings' own. While a transition runs, it is answered and nothing starts.
    /// Whatever the mode, the new scene replaces all others.
    static SceneManagement::Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                                     Engine::LoadMode mode = Engine::LoadMode::Single);
    static SceneManagement::Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                     float fade_duration = -1,
                                                     Engine::LoadMode mode = Engine::LoadMode::Single);

    static Scenes GetCurrentScene();
    /// The back button of a game that opens on a chooser: from a chosen sub-level the scene starts again, at the
    /// chooser; from the chooser it goes to the levels.
    static SceneManagement::Transition SwitchBackFromGame(bool subLevelChosen);

    // These two are defined in the shell, above the ads.

    /// Covers and uncovers the screen without leaving the scene, with an interstitial in between if one is wanted.
    static SceneManagement::Transition SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                          float override_duration = -1);
    /// Until the next fade. Without a `visible` it only moves the banner.
    static void OverrideBannerSettings(std::optional<bool> visible, Engine::BannerPosition pos);
};

}
