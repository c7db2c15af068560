/*
 * Opens a puzzle when its name is announced: shows the picture, reports the choice for saving, and
 * hands the stickers to the list and to SightController.
 */
#include "minigames/group_b/sticker_puzzles/puzzle_controller.h"

#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"
#include "minigames/group_b/sticker_puzzles/sight_controller.h"

namespace Pelkor::MiniGame1 {

void PuzzleController::Describe(Engine::Fields& field) {
    field("puzzleName", puzzleName);
    field("background", background);
    field("stickers", stickers);
}

void PuzzleController::OnEnable() {
    Listen(MiniGame1Controller::onSelectPuzzle, &PuzzleController::SelectPuzzle);
}

void PuzzleController::SelectPuzzle(PuzzlesName name) {
    if (name != puzzleName) return;
    background->SetActive(true);
    OnSavePuzzle(name);
    MiniGame1Controller::Instance->CreateList(stickers);
    // This is a copy, in which SightController later finds the shadow to hint at.
    if (SightController::Instance) SightController::Instance->stickers = stickers;
}

}
