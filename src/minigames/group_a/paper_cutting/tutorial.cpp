/*
 * Makes Pimlo praise each completed mission and runs the finger hint. A start event arms a delayed
 * call, that call builds and plays the finger, and a stop event cancels whichever of the two is
 * under way. The pending delay and the finger on show are the only state of the hint. The tables
 * at the end give every figure and colour a clip name.
 */
#include "minigames/group_a/paper_cutting/tutorial.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/paper_cutting/cutting_place.h"

namespace Orbek::MiniGame7 {

void Minigame7Tutorial::OnCreate() {
    _missionManager = node().Get<MiniGame7MissionManager>();
    _charactersManager = node().Get<Characters::CharactersManager>();
    Ready(*this);
}

void Minigame7Tutorial::OnEnable() {
    Listen(MiniGame7MissionManager::MissionComplete, &Minigame7Tutorial::MissionCompleteHandler);
    Listen(MiniGame7MissionManager::MissionsComplete, &Minigame7Tutorial::MissionsCompleteHandler);
}

void Minigame7Tutorial::MissionCompleteHandler(Mission&) {
    const auto& pimlo = _charactersManager->Pimlo();
    // Missions completed in quick succession do not stack the praise: while the clip still sounds
    // only the happy animation is played again.
    if (!AudioControllerBase::IsSoundPlaying(praise_voice))
        pimlo->Speak(SpecialAudioController::PlayVoice(praise_voice));
    pimlo->Happy();
}

void Minigame7FingerTutorial::Describe(Engine::Fields& field) {
    field("_fingerPanel", _fingerPanel);
    field("_fingerLeafZone", _fingerLeafZone);
    field("_target", _target);
}

void Minigame7FingerTutorial::OnEnable() {
    Listen(SwipingRoulette7::OnFingerStart, &Minigame7FingerTutorial::StartFingerTutorial);
    Listen(SwipingRoulette7::OnFingerStop, &Minigame7FingerTutorial::StopFingerTutorial);
    // A stop can come from the roulette or from the cutting place; both lead to the same handler.
    Listen(CuttingPlaceController::OnFingerStop, &Minigame7FingerTutorial::StopFingerTutorial);
    Listen(Leaf::ShowTarget, &Minigame7FingerTutorial::ShowTarget);
}

void Minigame7FingerTutorial::StartFingerTutorial() {
    _fingerTutorial = Tween::DelayedCall(hint_delay, Clock::Game, this, &Minigame7FingerTutorial::PlayHint);
}

void Minigame7FingerTutorial::PlayHint() {
    // The positions are read when the delay has run out, not when it was armed, so the finger
    // starts from where the panel is by then.
    const Vec3 from = _fingerPanel->position();
    const Vec3 to = _fingerLeafZone->position();
    _finger =
        FingerTutorial::Create(Tap(from, false).SetDelay(0.5f),
                               Drag(from, to, 1, Engine::PathType::Linear, Zelk_Tutorials::PathMode::Full3D), Tap(to));
    _finger->Play();
}

void Minigame7FingerTutorial::StopFingerTutorial() {
    // The member is emptied before Stop is called, so IsShowing is already false while the finger
    // winds down and a second stop finds nothing to do. The delay is killed as well, because a
    // stop may come before the hint has appeared.
    if (const auto finger = std::exchange(_finger, nullptr)) finger->Stop();
    _fingerTutorial.Kill();
}

void Minigame7FingerTutorial::ShowTarget(bool visible) {
    _target->SetActive(visible);
}

}

namespace Assets::Project::Scripts::MiniGame7 {

using Orbek::MiniGame7::EFigure;
using Orbek::MiniGame7::ELeafColor;

// Filled from the enum itself, so a newly enumerated figure gets an entry without an edit here and
// GetFigureClip, which uses at(), does not throw for it.
const std::map<EFigure, std::string> MiniGame7AudioClips::Figures = [] {
    std::map<EFigure, std::string> clips;
    for (const EFigure figure : Engine::EnumValues<EFigure>()) clips[figure] = "1";
    return clips;
}();

const std::map<ELeafColor, std::string> MiniGame7AudioClips::LeafColors = [] {
    std::map<ELeafColor, std::string> clips;
    for (const ELeafColor color : Engine::EnumValues<ELeafColor>()) clips[color] = "1";
    return clips;
}();

}
