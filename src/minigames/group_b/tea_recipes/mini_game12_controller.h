#pragma once

#include "audio/playing_sound.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/tea_recipes/recipes.h"
#include "toolkit/timers_hints/analog_timer.h"

#include <optional>

class UIPanel;

namespace Pelkor::MiniGame12 {

/// Tea recipes: Gusta pours a cup, a card shows a recipe, and the cloud shows the cup with one ingredient missing.
/// The child finds it on the card, Pimlo drinks, and the next cup is poured, until the dial runs out or the recipes do.
class MiniGame12Controller final : public Engine::Component {
public:
    /// The recipe of the round.
    static inline std::optional<Recipe> currentRecipe;
    static inline Engine::Event<> OnShowRecipe;
    /// With what to do as the card goes, if anything.
    static inline Engine::Event<Action> OnHideRecipe;
    static inline Engine::Event<> OnTeaAnimation;
    static inline Engine::Event<> HideChoisePanel;

    void Repeat();
    void CreateExample();
    void CompleteExample();
    void MoveToPymlo();
    void DialogueSequence(int sequence);
    /// Plays the line, and its speaker moves his mouth while it plays.
    Zelk::Audio::PlayingSound Say(const std::string& line) const;
    void GameOver();

    /// The boy is being served, so a time-out waits for him to finish.
    bool isServing() const { return animationWindow; }
    bool hasEnded() const { return gameEnded; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { currentRecipe.reset(); }
    void OnEnable() override;
    void OnStart() override;

    void OnCompleteAnimation(Engine::TrackEntry& entry);
    void HandleEvent(Engine::TrackEntry& entry, const std::string& event);
    void ShowPanel();
    /// After a delay in real time, for as long as the scene lasts.
    void Later(float seconds, Action call);

    Ref<UIPanel> GOPanel;
    Ref<Engine::SkeletonAnimation> gustaGrandma;
    Ref<Engine::SkeletonAnimation> pymlo;
    Ref<Orbek::AnalogTimerShake> timer;
    Ref<Node> cup, cup2, cup3, cup4;
    Ref<Engine::ParticleSystem> teaParticle;

    std::string eventCap = "Cap";
    std::string eventTeapot = "Teapot";
    std::string eventDrinkTeaStart = "DrinkTeaStart";
    std::string eventDrinkTeaEnd = "DrinkTeaEnd";
    std::string eventStream = "Stream";

    bool isFirstCup = true;
    bool isFirstTeapot = true;
    bool gameEnded = false;
    bool animationWindow = false;
    int dialogueIndex = 0;
    /// Once the panel is up, nothing more may end the game.
    bool panelShown = false;
};

}
