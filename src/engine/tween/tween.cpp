/*
 * Builds tweens, changes them through handles and steps them all once a frame. `running` is the
 * shared state: it owns each launched timeline, while a `Tween` holds only a weak pointer, so
 * dropping a handle stops nothing. Settings and controls pass through `With`, which ignores a
 * timeline that has ended. `AdvanceAll` moves the list forward and then drops what has ended or
 * been nested, a nested one living on in its sequence's parts.
 */
#include "engine/tween/timeline.h"

namespace Engine {

namespace {

/// In the order they were made, so that the newest writes last.
std::vector<std::shared_ptr<Timeline>> running;

std::shared_ptr<Timeline> NewTimeline(float seconds, std::unique_ptr<Motion> motion = nullptr) {
    auto timeline = std::make_shared<Timeline>();
    timeline->length = std::max(seconds, 0.f);
    timeline->motion = std::move(motion);
    return timeline;
}

}

Tween Tween::Launch(std::shared_ptr<Timeline> timeline) {
    // The handle is made from the list's own entry, so the timeline already has its owner when the
    // weak pointer is taken.
    return Tween(running.emplace_back(std::move(timeline)));
}

Tween Tween::Of(const Object& target, std::unique_ptr<Motion> motion, float seconds) {
    return Launch(NewTimeline(seconds, std::move(motion))).SetTarget(target);
}

Tween Tween::Value(float from, float to, float seconds, Delegate<float> callback) {
    // The getter answers the constant `from` and the setter is the callback itself, so the motion
    // reads its start and hands out its values with no object behind it. The callback's owner
    // becomes the listener instead of a target.
    const Property<float> property{[from] { return from; }, callback};
    auto timeline = NewTimeline(seconds, std::make_unique<ValueMotion<float>>(property, to));
    timeline->listener = callback.owner();
    return Launch(std::move(timeline));
}

Tween Tween::Timer(float seconds) {
    return Launch(NewTimeline(seconds));
}

Tween Tween::DelayedCall(float seconds, Clock clock, Action callback) {
    return Timer(seconds).SetClock(clock).OnLoop(callback);
}

Tween Tween::Sequence() {
    // A sequence is a timer of length zero that gains its length from its parts. It has to ask for
    // `Linear`, because a timeline otherwise eases with `OutQuad`.
    return Timer(0).SetEase(Ease::Linear);
}

Tween Tween::With(auto change) const {
    // The lock keeps the timeline alive while `change` runs, even if a callback drops it from
    // elsewhere. On an empty, ended or orphaned handle the change is skipped and the same handle
    // returned, so a chain of settings can go on.
    if (const auto held = timeline.lock(); held && held->isActive()) change(*held);
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    return With([&](Timeline& self) {
        // A tween that has already ended is left out. The part takes a strong pointer, which keeps
        // the tween alive after `AdvanceAll` takes nested ones off the list.
        if (tween.isActive()) self.Add({tween.timeline.lock(), Timeline::Placing::Append});
    });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](Timeline& self) {
        if (tween.isActive()) self.Add({tween.timeline.lock(), Timeline::Placing::Join});
    });
}

Tween Tween::Insert(float at, const Tween& tween) const {
    return With([&](Timeline& self) {
        if (tween.isActive()) self.Add({tween.timeline.lock(), Timeline::Placing::Insert, at});
    });
}

Tween Tween::SetEase(Easing ease) const {
    return With([&](Timeline& self) { self.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& self) { self.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& self) {
        // A count below zero is endless, but within a sequence it plays one pass, as does 0. A 2
        // second tween with 3 loops lasts 6 seconds in all.
        self.loops = count;
        self.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](Timeline& self) { self.clock = clock; });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return With([&](Timeline& self) { self.speedBased = speedBased; });
}

Tween Tween::SetRelative(bool relative) const {
    return With([&](Timeline& self) { self.relative = relative; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](Timeline& self) { self.id = std::move(id); });
}

Tween Tween::SetTarget(const Object& target) const {
    return With([&](Timeline& self) { self.target = target.handle(); });
}

Tween Tween::On(Cue cue, Action callback) const {
    return With([&](Timeline& self) { self.callbacks[static_cast<std::size_t>(cue)] = std::move(callback); });
}

Tween Tween::SetWaypointCallback(Delegate<int> callback) const {
    return With([&](Timeline& self) {
        // A timer or a sequence has no motion, so the callback is dropped there.
        if (self.motion) self.motion->onWaypoint = std::move(callback);
    });
}

bool Tween::isActive() const {
    const auto held = timeline.lock();
    return held && held->isActive();
}

bool Tween::isPlaying() const {
    return isActive() && !timeline.lock()->paused;
}

float Tween::duration() const {
    // One pass without its loops or delay. For a sequence that has not begun, asking also lays out
    // its parts.
    return isActive() ? static_cast<float>(timeline.lock()->PassLength()) : 0;
}

float Tween::elapsed() const {
    return isActive() ? static_cast<float>(timeline.lock()->elapsed) : 0;
}

Wait Tween::finished() const {
    // The wait copies the handle, which is weak, so waiting does not prolong the tween. One that
    // was killed, or whose target is gone, counts as finished too.
    return Until([tween = *this] { return !tween.isActive(); });
}

void Tween::Pause() const {
    With([](Timeline& self) {
        // `exchange` answers the former state, so pausing twice calls the callback once.
        if (!std::exchange(self.paused, true)) self.Call(Cue::Pause);
    });
}

void Tween::Play() const {
    With([](Timeline& self) { self.paused = false; });
}

void Tween::Kill(bool complete) const {
    With([&](Timeline& self) { self.Kill(complete); });
}

std::vector<Tween> Tween::All() {
    // The answer is a snapshot of handles. Callers can kill or pause through it while callbacks
    // add to `running`, without upsetting their own loop.
    std::vector<Tween> all;
    for (const auto& timeline : running)
        if (!timeline->nested && timeline->isActive()) all.push_back(Tween(timeline));
    return all;
}

std::vector<Tween> Tween::AllOf(const Object& target) {
    std::vector<Tween> all = All();
    // The lock cannot be empty here, as `running` still owns everything `All` has just listed.
    std::erase_if(all, [&](const Tween& tween) { return tween.timeline.lock()->target != target.handle(); });
    return all;
}

std::vector<Tween> Tween::AllOf(std::string_view id) {
    std::vector<Tween> all = All();
    std::erase_if(all, [&](const Tween& tween) { return tween.timeline.lock()->id != id; });
    return all;
}

void Tween::KillAll(bool complete) {
    // A tween that an earlier one's callback has ended is passed over by `With`, and one launched
    // by such a callback is not in the snapshot, so it survives.
    for (const Tween& tween : All()) tween.Kill(complete);
}

std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> playing = All();
    // Those already paused are left out, so that playing the answered list again does not wake
    // them.
    std::erase_if(playing, [](const Tween& tween) { return !tween.isPlaying(); });
    for (const Tween& tween : playing) tween.Pause();
    return playing;
}

void Tween::Reserve(int tweens, int sequences) {
    running.reserve(static_cast<std::size_t>(tweens + sequences));
}

void Tween::AdvanceAll() {
    // Those made by a callback lie beyond `count`, and wait for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference is to the timeline and not to the list's entry, so it holds when a
        // callback launches a tween and the list has to grow.
        Timeline& timeline = *running[i];
        const float step = Time::delta(timeline.clock);
        // Nested ones are moved by their sequence, and would run twice as fast if they were
        // stepped here too.
        if (timeline.nested || timeline.paused || step == 0) continue;
        // One that fails is killed without completing, so it does not fail again every frame, and
        // the others still get their step.
        if (!Guarded([&] { timeline.Advance(step); })) timeline.Kill(false);
    }
    // Erasing waits until the loop is over, since callbacks can end any tween and the indices must
    // hold until then. Paused ones stay.
    std::erase_if(running, [](const auto& timeline) { return timeline->nested || !timeline->isActive(); });
}

}
