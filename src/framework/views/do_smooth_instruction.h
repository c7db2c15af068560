#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Moves a number or a vector to a target at an even speed. It becomes a routine, to be started or awaited:
///
///     StartRoutine(DoSmoothInstruction(0, 1, 0.5f, {this, &Lamp::SetGlow}).SetLoop(-1, true));
class DoSmoothInstruction {
public:
    static constexpr int endless = -1;

    DoSmoothInstruction(float current, float target, float duration, Engine::Delegate<float> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Engine::Delegate<Vec3> onChange);

    /// Adds to what runs when the last pass ends.
    DoSmoothInstruction& OnComplete(Action action);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// `loopCount` counts all the passes.
    DoSmoothInstruction& SetLoop(int loopCount = endless, bool likeYoyo = false);
    /// Runs from the target to the start.
    DoSmoothInstruction& From();

    /// One frame's step; false once it has ended.
    bool MoveNext();

    /// A routine that runs a copy of it.
    operator Routine() const { return Run(*this); }

private:
    static Routine Run(DoSmoothInstruction instruction);

    Vec3 startValue;
    Vec3 current;
    Vec3 target;
    /// Units a second.
    float multiplier = 0;
    bool unscaledTime = false;
    /// The passes still to come after this one.
    int loopCount = 0;
    bool likeYoyo = false;
    Engine::Event<> complete;
    Engine::Delegate<float> changeFloat;
    Engine::Delegate<Vec3> changeVector;
};

}
