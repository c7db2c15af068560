#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "shell/menus/button_intro.h"
#include "shell/menus/game_button.h"
#include "shell/navigation/base_controller.h"

/// The list of games. It makes its long entrance only once in a run.
class LevelsController final : public BaseController {
public:
    /// The first of those that live.
    static inline Ref<LevelsController> Instance;

    std::vector<Ref<MiniGameButtonController>> ButtonControllers;

    void Init() override;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }

    static inline bool _isFirstTime = true;

    ButtonIntro::Buttons _buttonAnimators;
    ButtonIntro::Clips _audioClips;
    Ref<Engine::RectTransform> _scrollView;
};

/// The button that chooses for the child: the game after the one played last.
class LevelAutoStart final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override {
        field("_chooseGame", _chooseGame);
        field("_dorra", _dorra);
    }

private:
    void OnStart() override;
    void ChooseGame();

    Ref<Engine::Button> _chooseGame;
    /// Who says the line as the game is chosen; none is needed.
    Ref<Engine::SkeletonGraphic> _dorra;
    std::vector<Ref<MiniGameButtonController>> _buttons;
};
