#pragma once

#include "engine/ui/text.h"
#include "shell/menus/game_button.h"

/// The games that have ten sub-levels. A value's name and an index make the preference that is 1 once that
/// sub-level is finished: "Contour3".
enum class Levels { None, Story, Contour, Butter };

/// A sub-level's button.
class PuzzleGameButtonController final : public MiniGameButtonController {
public:
    /// The mark of a finished sub-level.
    Ref<Node> complete;

    void Describe(Engine::Fields& field) override;
};

/// The buttons of a chooser, in the order of their sub-levels.
class PuzzleGames final : public Engine::Component {
public:
    /// The first of those that live.
    static inline Ref<PuzzleGames> Instance;

    std::vector<Ref<PuzzleGameButtonController>> ButtonControllers;

    void Describe(Engine::Fields& field) override { field("ButtonControllers", ButtonControllers); }

private:
    void OnCreate() override;
};

/// Marks the finished sub-levels in the scene's chooser.
class ProgressController final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override { field("_level", _level); }

private:
    void OnStart() override;

    Levels _level = Levels::None;
    std::string _chosenLevel;
    std::vector<Ref<PuzzleGameButtonController>> _buttons;
};

/// Shows how many sub-levels of each game are finished: "3/10". With none, a text stays as the scene has it.
class SublevelsCheck final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    Ref<Engine::Text> _puzzles, _contours, _butters;
    int _puzzlesCounter = 0, _contoursCounter = 0, _buttersCounter = 0;
};
