/*
 * Takes a sticker puzzle from the choice to the end panel by relaying events. A choice from
 * SelectPuzzleController goes out again as onSelectPuzzle, and the matching PuzzleController
 * answers with CreateList, which fills the list and slides it in. DecrementElements then counts
 * the stickers down, and at zero the list slides away before onPlayFinalAnimation is raised.
 * StoryController::OnCompleteStory finally brings up the end panel.
 */
#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"

#include "engine/input/input.h"
#include "minigames/group_b/sticker_puzzles/select_puzzle_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_list.h"
#include "minigames/group_b/sticker_puzzles/story_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Pelkor::MiniGame1 {

namespace {

constexpr float slideSeconds = 1;
constexpr float panelDelay = 1;

}

void MiniGame1Controller::Describe(Engine::Fields& field) {
    field("puzzleName", puzzleName);
    field("isRandomPuzzle", isRandomPuzzle);
    field("panelStickers", panelStickers);
    field("bttnNextPlay", bttnNextPlay);
    field("_panelGameEnd", _panelGameEnd);
    field.Method("GoToNextStory", this, &MiniGame1Controller::GoToNextStory);
    field.Method("ClearList", this, &MiniGame1Controller::ClearList);
}

void MiniGame1Controller::OnCreate() {
    if (!Instance) Instance = this;
}

void MiniGame1Controller::OnEnable() {
    Listen(StickerController::onDecrementElements, &MiniGame1Controller::DecrementElements);
    Listen(StoryController::OnCompleteStory, &MiniGame1Controller::CompleteStory);
    Listen(SelectPuzzleController::OnSelectedPuzzle, &MiniGame1Controller::SelectedPuzzle);
}

void MiniGame1Controller::OnStart() {
    // Has to be read before CreateList slides the panel to y 0, as this is the height it returns
    // to when the list is done.
    _startPosPanelStickers = panelStickers->position();
    // Read before the switch below, because OnDestroy puts this value back.
    multiTouchBefore = Engine::Input::multiTouch();
    Engine::Input::SetMultiTouch(false);
}

void MiniGame1Controller::OnDestroy() {
    // Only this scene goes without multi-touch.
    Engine::Input::SetMultiTouch(multiTouchBefore);
}

void MiniGame1Controller::SelectedPuzzle(PuzzlesName name) {
    puzzleName = name;
    onSelectPuzzle(name);
}

void MiniGame1Controller::CreateList(const std::vector<Sticker>& stickers) {
    for (const Sticker& sticker : stickers)
        if (ListController::Instance) ListController::Instance->AddToList(sticker, true);
    // Counts the buttons in the list, not the stickers passed in, so buttons that were already
    // there count too. The finale starts when a decrement arrives at exactly 0: with 3 buttons, on
    // the third.
    _findedElements = ListController::Instance ? static_cast<int>(ListController::Instance->buttons.size()) : 0;
    Tween::MoveY(panelStickers, 0.f, slideSeconds);
}

void MiniGame1Controller::DecrementElements() {
    if (--_findedElements != 0) return;
    Tween::MoveY(panelStickers, _startPosPanelStickers.y, slideSeconds).SetEase(Ease::Linear).OnComplete(this, [] {
        onPlayFinalAnimation();
    });
}

void MiniGame1Controller::CompleteStory() {
    // Every report opens the panel again; the panel itself ignores all but the first.
    Tween::DelayedCall(panelDelay, Clock::Real, _panelGameEnd, &UIPanel::Show);
}

// The saved choice is left alone. SelectPuzzleController answers the event by loading the scene
// again, which reopens the same puzzle unless ClearPuzzle has run.
void MiniGame1Controller::GoToNextStory() {
    bttnNextPlay->SetActive(false);
    OnGoToNextStory();
}

void MiniGame1Controller::ClearList() {
    if (ListController::Instance) ListController::Instance->ClearItemList();
}

}
