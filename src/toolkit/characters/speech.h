#pragma once

#include "audio/playing_sound.h"
#include "engine/skeleton/skeleton.h"
#include "toolkit/characters/character_animations.h"

namespace Orbek::Characters {

/// The cast's head track: it goes over whatever the body plays.
inline constexpr int speechTrack = 1;
/// How long the mouth takes to come to rest after a line.
inline constexpr float speechRestMix = 0.2f;

/// Moves the figure's mouth on its head track for as long as the voice plays, and rests it when the voice ends,
/// however it ends. A later line, or anything else set on that track meanwhile, is left alone. An empty handle, such
/// as a line that is not played in this language, leaves the figure as it is. Answers the voice.
///
///     Speak(*guest->skeleton, SpecialAudioController::PlayVoice("pim-6"));
Zelk::Audio::PlayingSound Speak(Engine::Skeleton& figure, const Zelk::Audio::PlayingSound& voice,
                                std::string_view animation = FamilyCharacterAnimations::Talk);

}
