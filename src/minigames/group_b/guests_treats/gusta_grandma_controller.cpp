/*
 * Gives the grandmother her part: a spoken welcome of two lines when the language is Russian, and
 * an animation for each ShowEmoji event, from the guest's wish or from a treat. Both work through
 * the animator fetched in OnStart, and each use tests it first, so without it she stays still.
 */
#include "minigames/group_b/guests_treats/gusta_grandma_controller.h"

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "minigames/group_b/guests_treats/desire_controller.h"
#include "minigames/group_b/guests_treats/treat_controller.h"
#include "toolkit/characters/speech.h"

namespace Pelkor::MiniGame3 {

using MiniGame1::AnimationNames;

void GustaGrandmaController::OnEnable() {
    Listen(DesireController::ShowEmoji, &GustaGrandmaController::voidEmoji);
    Listen(TreatController::ShowEmoji, &GustaGrandmaController::voidEmoji);
}

void GustaGrandmaController::OnStart() {
    // Fetched before the language test, because the reactions need it in every language.
    animator = node().Get<MiniGame1::Animation2Controller>();
    if (Zelk::LocalizationManager::GetLanguage() != Languages::Language::Russian) return;
    // The second line waits for the end of the first.
    Say(AudioController::PlayVoice("gus-3", 1, false)).OnComplete(this, &GustaGrandmaController::Welcome);
}

void GustaGrandmaController::Welcome() {
    Say(AudioController::PlayVoice("gus-18", 1, false));
}

PlayingSound GustaGrandmaController::Say(const PlayingSound& line) const {
    if (animator && animator->skeleton) Orbek::Characters::Speak(*animator->skeleton, line);
    return line;
}

void GustaGrandmaController::voidEmoji(bool right) {
    if (animator) animator->SetAnimation(0, right ? AnimationNames::GoodResult : AnimationNames::BadResult);
}

}
