/*
 * Steps a value towards its target once a frame, reports it, and then repeats, reverses or
 * completes. Numbers travel as the x of a vector, so both constructors share one path.
 */
#include "framework/views/do_smooth_instruction.h"

#include "framework/utils/motion.h"

namespace Zelk {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Engine::Delegate<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
    changeFloat = std::move(onChange);
}

// Without a positive duration it starts on the target, so the first step reports the target and a
// single pass ends there.
DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Engine::Delegate<Vec3> onChange)
    : startValue(current), current(duration > 0 ? current : target), target(target), changeVector(std::move(onChange)) {
    if (duration > 0) multiplier = Utils::CalcMultiplier(current, target, duration);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
    complete.Add(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Stores the passes after the first: 3 becomes 2, while -1 stays negative and is never counted
    // down.
    this->loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    this->likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

bool DoSmoothInstruction::MoveNext() {
    current = Engine::MoveTowards(current, target, multiplier * Time::delta(unscaledTime ? Clock::Real : Clock::Game));
    changeFloat(current.x);
    changeVector(current);
    if (current != target) return true;

    if (loopCount == 0) {
        complete();
        return false;
    }
    // After a pass from 0 to 1 the start becomes 1 and the target 0, so the next pass runs back.
    if (likeYoyo)
        target = std::exchange(startValue, current);
    else
        current = startValue;
    if (loopCount > 0) --loopCount;
    return true;
}

// Taken by value, so the coroutine keeps its own copy across the waits.
Routine DoSmoothInstruction::Run(DoSmoothInstruction instruction) {
    while (instruction.MoveNext()) co_await NextFrame();
}

}
