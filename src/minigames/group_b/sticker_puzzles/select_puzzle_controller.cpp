/*
 * Shows the puzzle chooser, or skips it when a puzzle is still saved from earlier in the run.
 * Select only announces a name; the saving happens when the PuzzleController that owns the name
 * reports back through OnSavePuzzle. Because the saved choice is static it outlives the scene, and
 * ClearPuzzle is what brings the chooser back on the next load.
 */
#include "minigames/group_b/sticker_puzzles/select_puzzle_controller.h"

#include "ads/ads_manager.h"
#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"
#include "minigames/group_b/sticker_puzzles/puzzle_controller.h"
#include "shell/menus/button_intro.h"
#include "shell/scene_list/scene_loader.h"

using Pelkor::PuzzlesName;

void SelectPuzzleController::Describe(Engine::Fields& field) {
    field("panel", panel);
    field("bg", bg);
    field("_label", _label);
    field("audioClips", audioClips);
    field("_buttons", _buttons);
    field("_scrollView", _scrollView);
    field.Method("Select", this, &SelectPuzzleController::Select);
    field.Method("BackButton", this, &SelectPuzzleController::BackButton);
    field.Method("ClearPuzzle", this, &SelectPuzzleController::ClearPuzzle);
}

void SelectPuzzleController::OnEnable() {
    Listen(Pelkor::MiniGame1::PuzzleController::OnSavePuzzle, &SelectPuzzleController::SavePuzzle);
    Listen(Pelkor::MiniGame1::MiniGame1Controller::OnGoToNextStory, &SelectPuzzleController::NextPuzzle);
}

void SelectPuzzleController::OnStart() {
    if (_puzzleSelected) {
        // Relies on the listeners having subscribed in their OnEnable, before this OnStart runs.
        OnSelectedPuzzle(_savedPuzzle);
        Hide();
        return;
    }
    panel->SetActive(true);
    bg->SetActive(true);
    const ButtonIntro intro{.scrollTo = 100, .scrollSeconds = 1.5f, .buttonScale = Vec3(1.036f, 0.95f, 1.1f)};
    StartRoutine(ButtonIntro::Play(intro, _scrollView, _buttons, audioClips));
}

void SelectPuzzleController::Select(int value) {
    // The cast checks nothing, so value must be the number of a name that a PuzzleController
    // carries.
    OnSelectedPuzzle(PuzzlesName(value));
    Hide();
}

void SelectPuzzleController::Hide() {
    Zelk::AdsManager::HideSmallBanner();
    panel->SetActive(false);
    bg->SetActive(false);
    _label->SetActive(false);
}

void SelectPuzzleController::BackButton() {
    // Read first, because ClearPuzzle resets the flag that SwitchBackFromGame still needs to be
    // told about.
    const bool chosen = _puzzleSelected;
    if (chosen) ClearPuzzle();
    Zelk::SceneLoader::SwitchBackFromGame(chosen);
}

void SelectPuzzleController::ClearPuzzle() {
    _puzzleSelected = false;
    _savedPuzzle = PuzzlesName::None;
}

void SelectPuzzleController::SavePuzzle(PuzzlesName name) {
    _savedPuzzle = name;
    _puzzleSelected = true;
}

void SelectPuzzleController::NextPuzzle() {
    // Loads the game's own scene again, where OnStart decides between the saved puzzle and the
    // chooser.
    Zelk::SceneManagement::SceneLoaderBase::SwitchToScene("MiniGame1", -1);
}
