#pragma once

#include "engine/core/time.h"

#include <functional>

namespace Engine {

/// What a routine waits for. Made by the functions below, and by whatever offers a `finished()`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Duration, Condition };

    Wait() {} // Not an aggregate: GCC 12 destroys those twice inside a co_await.
    explicit Wait(Kind kind) : kind(kind) {}
    Wait(float seconds, Clock clock) : kind(Kind::Duration), seconds(seconds), clock(clock) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    Clock clock = Clock::Game;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

inline Wait FixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

/// Game time; at least until the next frame.
inline Wait Seconds(float seconds) {
    return {seconds, Clock::Game};
}

/// Real time; at least until the next frame.
inline Wait RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}

/// Asked at once, and then every frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}
