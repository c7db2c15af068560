/*
 * Plays one clip at a time over a set of bound values. Attaching binds the clips' keys to nodes
 * and fields and looks up the event methods, then begins the starting clip. From then on
 * AdvanceAll moves each enabled animator's playhead, writes the values and runs the events that
 * were passed. Changes of clip go through Begin, whose count of plays tells a running Advance that
 * its clip has been replaced.
 */
#include "engine/animator/animator.h"

#include "engine/animator/clip_binder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"

namespace Engine {

void Animator::Describe(Fields& field) {
    field("clips", clips);
    field("start", start);
    field("randomStart", randomStart);
    field("speed", speed);
    field("clock", clock);
    field.Method("Play", this, &Animator::Play);
    field.Method("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::OnAttached() {
    if (!clips) return;
    if (!start.empty() && !clips->Find(start))
        throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", clips->resourceName, start));
    values = ClipBinder::Bind(*clips, node());
    // Looking the methods up now makes an unknown name throw on attaching, and lets Advance use
    // `methods.at` without a check.
    for (const AnimatorClips::Clip& each : clips->clips)
        for (const Cue& event : each.events) methods[event.name] = FindMethod(event.name);
    Restart();
}

Action Animator::FindMethod(const std::string& name) const {
    for (const Ref<Component>& component : node().GetAll<Component>())
        for (const auto& [offered, makeCall] : Fields::Of(*component).methods)
            if (offered == name) return makeCall({}, {});
    throw std::invalid_argument(
        fmt::format("{} has no method \"{}\" for {}", node().path(), name, clips->resourceName));
}

void Animator::OnEnable() {
    Roster<Animator>::Add(*this);
}

void Animator::OnDisable() {
    Roster<Animator>::Remove(*this);
    // A node that is still active means that just the component was disabled, so the playhead
    // stays put.
    if (clips && !node().isActiveInHierarchy()) Restart();
}

void Animator::Restart() {
    // Must come before Begin, which copies it into `fades`: the starting clip then shows at once
    // instead of fading in.
    hasWritten = false;
    Begin(clips->Find(start.empty() ? clips->start : start));
    if (clip && randomStart) playhead.Jump(Random::Range(0.f, clip->length));
}

void Animator::Begin(const AnimatorClips::Clip* next) {
    clip = next;
    if (clip) playhead = Playhead(clip->length, clip->loop);
    ++plays;
    fades = hasWritten;
    hasEnded = false;
    for (AnimatedValue& value : values) value.BeginClip();
}

void Animator::Play(const std::string& name) {
    if (const auto* next = clips ? clips->Find(name) : nullptr) return Begin(next);
    Log::Error("the animator of {} has no clip or trigger \"{}\"", node().path(), name);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!clips) return Play(trigger);
    if (clip && clip->triggers.contains(trigger)) return Play(clip->triggers.at(trigger));
    if (clips->triggers.contains(trigger)) return Play(clips->triggers.at(trigger));

    // A trigger that some other clip answers is ignored quietly here. Only one that no clip lists
    // is tried as a clip's name.
    const auto answers = [&](const AnimatorClips::Clip& other) { return other.triggers.contains(trigger); };
    if (std::ranges::none_of(clips->clips, answers)) Play(trigger);
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const auto* found = clips ? clips->Find(name) : nullptr;
    return found ? std::optional(found->length) : std::nullopt;
}

void Animator::AdvanceAll() {
    for (const Ref<Animator>& animator : Roster<Animator>::Snapshot())
        if (animator && animator->isActiveAndEnabled())
            animator->Advance(Time::delta(animator->clock) * animator->speed);
}

void Animator::Advance(float seconds) {
    if (!clip || hasEnded) return;
    // `passed` holds the events crossed in this step, with a null for each end of a pass.
    const auto passed = playhead.Advance(seconds, clip->events);
    // With a mix of 0.2 and 0.05 seconds elapsed this is 0.25, before easing.
    const float mixed =
        fades && !playhead.HasReached(clip->mix) ? static_cast<float>(playhead.elapsed()) / clip->mix : 1;
    // A clip of 0.1 seconds with a mix of 0.3 runs on to 0.3, so that its fade can finish. This is
    // set before any game code runs, because a Play from there clears it again through Begin.
    hasEnded = !clip->loop && playhead.HasReached(std::max(clip->length, clip->mix));
    hasWritten = true;

    // Switching a node on runs the game's code, as events do, and that may play another clip or disable this.
    const auto goesOn = [this, play = plays] { return plays == play && isActiveAndEnabled(); };
    for (AnimatedValue& value : values)
        if (goesOn()) value.Write(*clip, playhead.time(), Eased(Ease::InOutSine, mixed));
    for (const Cue* event : passed) {
        if (!goesOn()) return;
        if (event) {
            Guarded(methods.at(event->name));
            continue;
        }
        const AnimatorClips::Clip& completed = *clip;
        // The next clip begins before the event is raised, so a handler sees it as current and its
        // own Play has the last word.
        if (!completed.next.empty()) Play(completed.next);
        OnComplete.RaiseGuarded(completed.name);
    }
}

}
