/*
 * Turns a vibration pattern into a queue of timed pulses: Play replaces the queue, and Update
 * starts each pulse once the clock has reached it.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

namespace Engine::Haptics {

namespace {

struct Pulse {
    Uint64 start;
    Uint32 length;
};

std::deque<Pulse> pulses;

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* candidate = SDL_HapticOpen(index);
        if (!candidate) continue;
        if (SDL_HapticRumbleInit(candidate) == 0) return candidate;
        SDL_HapticClose(candidate);
    }
    return nullptr;
}

SDL_Haptic* Motor() {
    // Static, so the search runs once, even when it finds nothing.
    static SDL_Haptic* const motor = OpenMotor();
    return motor;
}

}

void Play(const Device::VibrationPattern& pattern) {
    if (!Motor()) return;
    SDL_HapticRumbleStop(Motor());
    pulses.clear();

    Uint64 time = SDL_GetTicks64();
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        const auto length = Uint32(std::clamp<std::int64_t>(pattern[step], 0, SDL_MAX_SINT32));
        // Even steps are pauses and odd ones pulses: {100, 50, 100, 200} queues 50 ms at 100 and
        // 200 ms at 250, counted from now.
        if (step % 2 == 1 && length > 0) pulses.push_back({time, length});
        time += length;
    }
    Update();
}

void Update() {
    // Play queues nothing without a motor, so Motor() is not null inside this loop.
    for (; !pulses.empty() && pulses.front().start <= SDL_GetTicks64(); pulses.pop_front())
        SDL_HapticRumblePlay(Motor(), 1.f, pulses.front().length);
}

}
