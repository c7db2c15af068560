/*
 * Brings in a list of buttons with one routine that menus share. Play slides the list, starts the
 * clips and grows the buttons in a staggered row, then hands them to their animators.
 * SelectGameButtons runs it from OnStart with its own figures.
 */
#include "shell/menus/button_intro.h"

#include "audio/audio_controller.h"

namespace {

constexpr float growSeconds = 0.5f;
constexpr float secondsBetweenButtons = 0.1f;
constexpr float settleSeconds = 1;

}

// The arguments are taken by value because the routine outlives the call: OnStart's local intro is
// gone after the first wait.
Routine ButtonIntro::Play(ButtonIntro intro, Ref<Engine::RectTransform> list, Buttons buttons, Clips clips) {
    Tween::AnchorMoveX(list, intro.scrollTo, intro.scrollSeconds);
    AudioController::Play(clips).Start();
    for (const auto& button : buttons) button->node().SetLocalScale(0.f);

    for (const auto& button : buttons) {
        Tween::Scale(button->node(), intro.buttonScale, growSeconds);
        // The wait is shorter than the growth, so neighbours overlap. With ten buttons the last
        // starts at 0.9 s, is full at 1.4 s, and the animators go on at 2 s.
        co_await Seconds(secondsBetweenButtons);
    }
    co_await Seconds(settleSeconds);
    EnableAnimators(buttons);
}

void ButtonIntro::EnableAnimators(const Buttons& buttons) {
    for (const auto& button : buttons) button->SetEnabled(true);
}

void SelectGameButtons::OnStart() {
    const ButtonIntro intro{.scrollTo = 50, .scrollSeconds = 1.5f, .buttonScale = Vec3(1)};
    StartRoutine(ButtonIntro::Play(intro, _scrollView, _buttons, audioClips));
}

void SelectGameButtons::Describe(Engine::Fields& field) {
    field("_buttons", _buttons);
    field("audioClips", audioClips);
    field("_scrollView", _scrollView);
}
