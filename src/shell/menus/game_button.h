#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"
#include "shell/scene_list/scenes.h"

/// A game's button: it celebrates being chosen, and then starts the game. The last choice wins.
class MiniGameButtonController : public Engine::Component {
public:
    /// The preference that holds the place of the button after the one last played.
    static constexpr const char* nextGameKey = "ChosenGameIndex";

    /// `targetIndex` is the button's place in the list of games.
    void GameSelected(int targetIndex);
    /// The same for a list that is the children of one node, so that content need not number them.
    void Select() { GameSelected(node().siblingIndex()); }
    static void CancelGameSelection();
    /// The scene that the button starts.
    Zelk::Scenes target() const { return _target; }

    void Describe(Engine::Fields& field) override;

private:
    void OnDisable() override;
    void StartGame(int targetIndex) const;

    static inline Tween _transitionTween;
    static inline Ref<MiniGameButtonController> chosen;

    Ref<Engine::Animator> animator;
    Zelk::Scenes _target = Zelk::Scenes::None;
};
