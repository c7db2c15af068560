/*
 * Opens the list of games and can pick one for the player. Init plays the long entrance once in a
 * run, and afterwards places the list and enables the animators directly. LevelAutoStart copies
 * the buttons from LevelsController::Instance in OnStart, so that instance must have been created
 * by then.
 */
#include "shell/menus/levels_controller.h"

#include "audio/audio_controller.h"
#include "engine/platform/preferences.h"
#include "toolkit/characters/speech.h"

namespace {

const ButtonIntro firstVisit{.scrollTo = 300, .scrollSeconds = 3, .buttonScale = {1.89f, 1.73f, 2}};
constexpr float laterVisitX = 80;

}

void LevelsController::OnCreate() {
    if (!Instance) Instance = this;
}

void LevelsController::Init() {
    // The flag is static, so it outlasts this controller and later scenes take the short way.
    if (std::exchange(_isFirstTime, false)) {
        StartRoutine(ButtonIntro::Play(firstVisit, _scrollView, _buttonAnimators, _audioClips));
        return;
    }
    if (_scrollView) _scrollView->SetAnchoredPosition({laterVisitX, _scrollView->anchoredPosition().y});
    ButtonIntro::EnableAnimators(_buttonAnimators);
}

void LevelsController::Describe(Engine::Fields& field) {
    BaseController::Describe(field);
    field("ButtonControllers", ButtonControllers);
    field("_buttonAnimators", _buttonAnimators);
    field("_audioClips", _audioClips);
    field("_scrollView", _scrollView);
}

void LevelAutoStart::OnStart() {
    _buttons = LevelsController::Instance->ButtonControllers;
    _chooseGame->onClick.Add(this, &LevelAutoStart::ChooseGame);
}

void LevelAutoStart::ChooseGame() {
    if (_buttons.empty()) return;
    // With nothing stored the choice is index 1, the second button.
    int index = Engine::Preferences::GetInt(MiniGameButtonController::nextGameKey, 1);
    const PlayingSound line = SpecialAudioController::PlayVoice("dorra-4");
    if (_dorra) Orbek::Characters::Speak(*_dorra, line);
    // With 12 buttons, a stored 12 means that the last was played, and the choice starts again at
    // 0. The empty list has been ruled out above, so index 0 exists.
    if (index < 0 || index >= std::ssize(_buttons)) index = 0;
    _buttons[index]->GameSelected(index);
}
