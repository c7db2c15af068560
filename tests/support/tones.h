#pragma once

#include "engine/sound/sound_clip.h"

#include <vector>

namespace Testing {

struct Tone {
    float seconds = 1;
    float hertz = 440;
};

/// The peak level of every tone, low enough to be doubled.
constexpr float toneLevel = 0.25f;

/// The bytes of a mono Ogg file that plays the tones one after another.
std::string EncodeTones(const std::vector<Tone>& tones);

/// A clip of an exact length, for tests that time sounds.
Engine::Asset<Engine::SoundClip> ToneClip(std::string name, const std::vector<Tone>& tones);
inline Engine::Asset<Engine::SoundClip> ToneClip(std::string name, float seconds) {
    return ToneClip(std::move(name), std::vector<Tone>{{seconds}});
}

}
