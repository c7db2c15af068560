/*
 * Runs a tween through time: it waits out the delay, plays the passes and makes the callbacks. A
 * timeline drives a motion or plays parts, which are timelines themselves and follow its clock
 * through PlayTo and RewindTo. Begin fixes the layout at the first play, so parts must be added
 * before that.
 */
#include "engine/tween/timeline.h"

#include <ranges>

namespace Engine {

namespace {

bool Reached(double time, double mark) {
    return time + Time::tolerance >= mark;
}

}

// A timeline has one parent at most, and nothing can join once this one has begun; such a part is
// dropped without a word.
void Timeline::Add(Part part) {
    if (begun || part.timeline->nested || part.timeline.get() == this) return;
    part.timeline->nested = true;
    parts.push_back(std::move(part));
}

double Timeline::PassLength() {
    if (begun || parts.empty()) return length;

    length = 0;
    double lastAppended = 0;
    // Two appended parts of one second and a third of two, neither appended nor inserted, start at
    // 0, 1 and 1, for a length of 3. A part's delay goes into its start, as PlayTo does not wait.
    for (Part& part : parts) {
        if (part.placing == Placing::Append) lastAppended = length;
        part.start = (part.placing == Placing::Insert ? part.insertAt : lastAppended) + part.timeline->delay;
        length = std::max(length, part.start + part.timeline->TotalLength());
    }
    return length;
}

void Timeline::Advance(float seconds) {
    double step = seconds;
    if (!begun) {
        waited += step;
        if (!Reached(waited, delay)) return;
        // Only the time beyond the delay counts: 0.9 waited plus 0.2 against a delay of 1 plays
        // 0.1.
        step = std::clamp(waited - delay, 0.0, step);
    }
    PlayTo(elapsed + step);
}

void Timeline::Begin() {
    // Comes before `begun`, which freezes the length, and before the sort, as appending goes by
    // the order of adding.
    PassLength();
    begun = true;
    std::ranges::stable_sort(parts, {}, &Part::start);
    if (motion) motion->Begin(relative);
    // Until now the length held a speed: 10 units at 5 become 2 seconds. The distance may depend
    // on the start, so the motion begins first.
    if (motion && speedBased && !nested) length = length > 0 ? motion->distance() / length : 0;
    Call(Cue::Start);
}

// Any callback may kill this tween or destroy its target, hence all the checks.
void Timeline::PlayTo(double time) {
    if (finished || !isActive()) return;
    if (!begun) Begin();
    elapsed = time;

    // A pass that takes no time would loop for ever, so it gets one turn a frame.
    int due = length > 0    ? static_cast<int>((time + Time::tolerance) / length)
              : isEndless() ? passesDone + 1
                            : passes();
    const bool completes = !isEndless() && due >= passes();
    if (completes) due = passes();

    const int passesEnded = due - passesDone;
    // With a length of 2, time 5 ends two passes and then shows the third at 1. A pass is shown at
    // its end before it is counted, since Show takes the yoyo direction from the count.
    while (passesDone < due) {
        Show(length);
        ++passesDone;
        // -1 lies before the start even of a part at 0. The last pass is left standing at its end.
        if (loopType == LoopType::Restart && !(completes && passesDone == due)) RewindParts(-1);
    }
    if (!completes) Show(std::max(time - due * length, 0.0));

    if (isActive()) Call(Cue::Update);
    for (int i = 0; i < passesEnded && isActive(); ++i) Call(Cue::Loop);
    if (!completes || !isActive()) return;

    finished = true;
    Call(Cue::Complete);
    // A nested part lives on, so that its parent can rewind it for another pass.
    if (!nested) Kill(false);
}

void Timeline::Show(double time) {
    if (!isActive()) return;
    const bool backwards = loopType == LoopType::Yoyo && passesDone % 2 == 1;
    const auto forward = static_cast<float>(length > 0 ? time / length : 1);
    const float t = backwards ? 1 - forward : forward;

    if (motion)
        motion->Apply(t, ease);
    else if (backwards)
        RewindParts(t > 0 ? ease(t) * length : -1);
    else
        PlayParts(ease(t) * length);
}

void Timeline::PlayParts(double time) {
    for (const Part& part : parts)
        if (Reached(time, part.start) && !ended) part.timeline->PlayTo(std::max(time - part.start, 0.0));
}

// In reverse, so that where parts change the same value the earliest has the last word.
void Timeline::RewindParts(double time) {
    for (const Part& part : parts | std::views::reverse) part.timeline->RewindTo(time - part.start);
}

void Timeline::RewindTo(double time) {
    // Leaves alone a part that has not begun, that ended by this time or that is already back
    // before its start.
    if (!begun || !isActive() || time >= TotalLength() || (elapsed < 0 && time < 0)) return;
    finished = false;
    elapsed = time;
    passesDone = length > 0 && time > 0 ? static_cast<int>(time / length) : 0;

    const double within = time - passesDone * length;
    if (motion && length > 0) Show(std::max(within, 0.0));
    RewindParts(within);
}

void Timeline::Kill(bool complete) {
    if (complete && !isEndless() && !finished && isActive()) {
        if (!begun) Begin();
        PlayTo(TotalLength());
    }
    const bool quietly = isOrphaned();
    // Completing above may have come through here already, and the Kill callback must not run
    // twice.
    if (std::exchange(ended, true)) return;
    for (const Part& part : parts) part.timeline->Kill(false);
    if (!quietly) Call(Cue::Kill);
}

void Timeline::Call(Cue cue) const {
    Guarded(callbacks[static_cast<std::size_t>(cue)]);
}

Timeline::Stake Timeline::stake() const {
    const auto of = [](Handle owner) {
        return owner.isNull() ? Stake::None : owner.isAlive() ? Stake::Alive : Stake::Gone;
    };
    // A target decides alone. Without one the greatest stake among listener, callbacks and parts
    // counts, so the order of Stake's values matters.
    if (!target.isNull()) return of(target);

    Stake most = of(listener);
    for (const Action& callback : callbacks) most = std::max(most, callback ? Stake::Alive : of(callback.owner()));
    for (const Part& part : parts) most = std::max(most, part.timeline->stake());
    return most;
}

}
