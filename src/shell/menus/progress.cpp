/*
 * Reads from the preferences which sub-levels are finished, and shows it as marks on buttons or as
 * totals. Both ways go through IsFinished, so they agree on the key and on what counts as done.
 * ProgressController needs PuzzleGames::Instance, which is set in OnCreate, before it starts.
 */
#include "shell/menus/progress.h"

#include "engine/platform/preferences.h"

namespace {

constexpr int sublevelCount = 10;

// Only the value 1 counts. The enum value's name is part of the key, so renaming one would lose
// sight of stored progress.
bool IsFinished(const std::string& family, int index) {
    return Engine::Preferences::GetInt(fmt::format("{}{}", family, index)) == 1;
}

void Count(Levels family, int& counter, const Ref<Engine::Text>& label) {
    // This adds to the counter, which therefore has to start at zero. The indices run from 0 to 9.
    for (int i = 0; i < sublevelCount; ++i) counter += IsFinished(Engine::EnumName(family), i);
    if (counter > 0) label->text = fmt::format("{}/{}", counter, sublevelCount);
}

}

void PuzzleGameButtonController::Describe(Engine::Fields& field) {
    MiniGameButtonController::Describe(field);
    field("complete", complete);
}

void PuzzleGames::OnCreate() {
    if (!Instance) Instance = this;
}

void ProgressController::OnStart() {
    _chosenLevel = Engine::EnumName(_level);
    _buttons = PuzzleGames::Instance->ButtonControllers;
    // A button's position in the list is its sub-level's index, so reordering the list would move
    // the marks.
    for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i]->complete->SetActive(IsFinished(_chosenLevel, i));
}

void SublevelsCheck::OnStart() {
    Count(Levels::Story, _puzzlesCounter, _puzzles);
    Count(Levels::Contour, _contoursCounter, _contours);
    Count(Levels::Butter, _buttersCounter, _butters);
}

void SublevelsCheck::Describe(Engine::Fields& field) {
    field("_puzzles", _puzzles);
    field("_contours", _contours);
    field("_butters", _butters);
}
