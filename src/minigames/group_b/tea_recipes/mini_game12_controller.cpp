/*
 * Runs the rounds of the tea game as a chain of skeleton animations in which the end of one starts
 * the next. When TeaPot ends, a recipe is drawn and the card is shown; the completed cup hides the
 * card and starts PymloCup, followed by the drinking and the happy pose, whose end calls Repeat.
 * Events inside the animations switch the cups and the stream of tea. The flags gameEnded,
 * animationWindow and panelShown decide together when a time-out may bring up the end panel.
 */
#include "minigames/group_b/tea_recipes/mini_game12_controller.h"

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/delayed_call_handler.h"
#include "minigames/group_b/tea_recipes/example_cup.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/characters/speech.h"

namespace Pelkor::MiniGame12 {

namespace {

struct Dialogue {
    const char* first;
    const char* second;
};

/// After each of the first rounds, a few words over the cup.
constexpr std::array dialogues{
    Dialogue{"pim-18", "pim-1"},
    Dialogue{"pim-13", "gus-7"},
    Dialogue{"gus-13", "gus-9"},
    Dialogue{"pim-17", nullptr},
};

}

void MiniGame12Controller::Describe(Engine::Fields& field) {
    field("GOPanel", GOPanel);
    field("gustaGrandma", gustaGrandma);
    field("pymlo", pymlo);
    field("timer", timer);
    field("cup", cup);
    field("cup2", cup2);
    field("cup3", cup3);
    field("cup4", cup4);
    field("teaParticle", teaParticle);
    field("eventCap", eventCap);
    field("eventTeapot", eventTeapot);
    field("eventDrinkTeaStart", eventDrinkTeaStart);
    field("eventDrinkTeaEnd", eventDrinkTeaEnd);
    field("eventStream", eventStream);
}

void MiniGame12Controller::OnEnable() {
    Listen(ExampleController::OnCompleteExample, &MiniGame12Controller::CompleteExample);
    Listen(Orbek::AnalogTimer::TimeOut, &MiniGame12Controller::GameOver);
}

// Both skeletons report to the same two handlers, which therefore tell the steps apart by
// animation or event name and not by sender.
void MiniGame12Controller::OnStart() {
    for (const auto& skeleton : {gustaGrandma, pymlo}) {
        skeleton->state().OnComplete.Add(this, &MiniGame12Controller::OnCompleteAnimation);
        skeleton->state().OnEvent.Add(this, &MiniGame12Controller::HandleEvent);
    }
    gustaGrandma->state().SetAnimation(0, "TeaPot", false);
    Later(2, [] { AudioController::PlaySound("kryshka chainika"); });
    timer->StartTimer();
}

void MiniGame12Controller::Later(float seconds, Action call) {
    // Bound to the scene: a call left over must not sound in the next one.
    Zelk::DelayedCallHandler::DelayedCall(std::move(call), seconds, false);
}

// Restarts only the pouring. The subscriptions and the timer from OnStart carry on, so one dial
// spans the rounds.
void MiniGame12Controller::Repeat() {
    isFirstCup = true;
    gustaGrandma->state().SetAnimation(0, "TeaPot", false);
    Later(2, [] { AudioController::PlaySound("kryshka chainika"); });
}

void MiniGame12Controller::CreateExample() {
    if (gameEnded) return;
    const Recipe* drawn = Recipes::Instance->GetRandomRecipe();
    if (drawn) {
        // Stored before OnShowRecipe fires, because the cards' handlers read currentRecipe instead
        // of receiving the recipe as an argument.
        currentRecipe = *drawn;
        OnShowRecipe();
    } else {
        currentRecipe.reset();
        // With no recipe left the panel opens at once, and as nothing starts another pouring, the
        // chain of rounds ends here.
        ShowPanel();
    }
    Log::Info(fmt::format("### {}", drawn ? "True" : "False"));
}

void MiniGame12Controller::CompleteExample() {
    // Set before the card goes, so that a time-out during the serving is only noted in gameEnded
    // and is acted on when Happy4 ends.
    animationWindow = true;
    OnHideRecipe(Action(this, &MiniGame12Controller::MoveToPymlo));
}

void MiniGame12Controller::MoveToPymlo() {
    gustaGrandma->state().SetAnimation(0, "PymloCup", false);
    Later(2, [] { AudioController::PlaySound("tea"); });
}

void MiniGame12Controller::OnCompleteAnimation(Engine::TrackEntry& entry) {
    const std::string& name = entry.name();
    if (name == "TeaPot") {
        isFirstCup = false;
        gustaGrandma->state().SetAnimation(0, "idle", true);
        CreateExample();
    } else if (name == "PymloCup") {
        gustaGrandma->state().SetAnimation(0, "idle", true);
        pymlo->state().SetAnimation(0, "Minigame12/DrinkTea", false);
        AudioController::PlaySound("drink");
    } else if (name == "Minigame12/DrinkTea") {
        pymlo->state().SetAnimation(0, "Minigame12/Happy4", false);
    } else if (name == "Minigame12/Happy4") {
        pymlo->state().SetAnimation(0, "Idle1", true);
        animationWindow = false;
        DialogueSequence(dialogueIndex);
        ++dialogueIndex;
        // Relies on animationWindow having been cleared above, or GameOver would return early
        // again. Repeat still pours once more after it, but CreateExample then stops at gameEnded.
        if (gameEnded) GameOver();
        Repeat();
    }
}

void MiniGame12Controller::HandleEvent(Engine::TrackEntry&, const std::string& event) {
    if (event == eventCap) {
        // isFirstCup holds from the start of the pouring until TeaPot completes, so this event
        // hides the cup during that time and shows it afterwards.
        cup->SetActive(!isFirstCup);
    } else if (event == eventTeapot) {
        // Alternates from event to event: the first hides cup2, the second shows it, the third
        // hides it again.
        cup2->SetActive(!isFirstTeapot);
        isFirstTeapot = !isFirstTeapot;
    } else if (event == eventDrinkTeaStart) {
        cup4->SetActive(false);
        cup3->SetActive(false);
    } else if (event == eventDrinkTeaEnd) {
        cup3->SetActive(true);
    } else if (event == eventStream) {
        cup4->SetActive(true);
        OnTeaAnimation();
        teaParticle->Play();
        Later(0.5f, Action(this, [this] { teaParticle->Stop(); }));
    }
}

// Sequence 0, after the first cup served, plays pim-18 and then pim-1. Sequence 3 has a single
// line, and from the fifth cup on the number is past the table, so nothing is said.
void MiniGame12Controller::DialogueSequence(int sequence) {
    using Zelk::Audio::AudioControllerBase;
    if (Zelk::LocalizationManager::GetLanguage() != Languages::Language::Russian) return;
    if (sequence < 0 || sequence >= static_cast<int>(dialogues.size())) return;

    const Dialogue& lines = dialogues[static_cast<std::size_t>(sequence)];
    const auto playing = Say(lines.first);
    // The pointer can be captured by value because it refers to a string literal, which outlives
    // the wait for the first line to end.
    if (const char* second = lines.second) playing.OnComplete(this, [this, second] { Say(second); });
}

Zelk::Audio::PlayingSound MiniGame12Controller::Say(const std::string& line) const {
    const auto voice = Zelk::Audio::AudioControllerBase::PlayVoice(line, 1, false);
    // The lines are Gusta's and Pimlo's, by their keys.
    const Ref<Engine::SkeletonAnimation>& speaker = line.starts_with("gus-") ? gustaGrandma : pymlo;
    if (speaker) Orbek::Characters::Speak(*speaker, voice);
    return voice;
}

void MiniGame12Controller::GameOver() {
    gameEnded = true;
    if (animationWindow || panelShown) return;
    // Must come before the two events below: they start the tweens that shrink the card and lower
    // the tray, and those would be killed too.
    Tween::KillAll();
    OnHideRecipe(Action{});
    HideChoisePanel();
    Later(1, Action(this, &MiniGame12Controller::ShowPanel));
}

void MiniGame12Controller::ShowPanel() {
    panelShown = true;
    GOPanel->Show();
}

}
