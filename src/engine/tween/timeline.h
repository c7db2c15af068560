#pragma once

#include "engine/tween/tween.h"

#include <array>

namespace Engine {

/// The state behind a `Tween`: its time, loops and callbacks, and either a motion or a sequence's parts.
class Timeline {
public:
    using Cue = Tween::Cue;

    enum class Placing { Append, Join, Insert };

    struct Part {
        std::shared_ptr<Timeline> timeline;
        Placing placing;
        double insertAt = 0;
        double start = 0;
    };

    void Add(Part part);
    void Advance(float seconds);
    void Kill(bool complete);
    void Call(Cue cue) const;

    bool isActive() const { return !ended && !isOrphaned(); }
    /// Lays a sequence's parts out afresh until it has begun, since they can be changed after they were added.
    double PassLength();

    std::unique_ptr<Motion> motion;
    std::array<Action, static_cast<std::size_t>(Cue::Count)> callbacks;
    /// Who else has a stake in a tween without a target.
    Handle listener;
    Handle target;
    std::string id;
    Easing ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    double length = 0;
    double delay = 0;
    double elapsed = 0;
    bool speedBased = false;
    bool relative = false;
    bool paused = false;
    bool nested = false;

private:
    enum class Stake { None, Gone, Alive };

    bool isEndless() const { return loops < 0 && !nested; }
    int passes() const { return std::max(loops, 1); }
    double TotalLength() { return PassLength() * passes(); }

    void Begin();
    /// Plays forward to a time counted over all passes, calling the callbacks on the way.
    void PlayTo(double time);
    /// Shows a time within the present pass, forwards or backwards as that pass runs.
    void Show(double time);
    void PlayParts(double time);
    /// Shows an earlier time without callbacks, as a looping sequence needs of its parts.
    void RewindTo(double time);
    void RewindParts(double time);

    /// Its target is gone; or it has none, and everyone who was to hear of it is.
    bool isOrphaned() const { return stake() == Stake::Gone; }
    Stake stake() const;

    std::vector<Part> parts;
    double waited = 0;
    int passesDone = 0;
    bool begun = false;
    bool finished = false;
    bool ended = false;
};

}
