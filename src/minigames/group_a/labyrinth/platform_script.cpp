/*
 * The platform's pose comes from one-shot animations on track 0: leans, started at random or by
 * the controller, and falls, started by a berry resting on it. The flag `right` picks the next
 * lean and the matching fall, while isPlay keeps a fall from restarting at each trigger step.
 */
#include "minigames/group_a/labyrinth/platform_script.h"

using Labyrinth::NameOf;

namespace {

bool Is(const std::string& name, Animations animation) {
    return name == NameOf(animation);
}

}

void PlatformScript::Describe(Engine::Fields& field) {
    field("freeze", freeze);
    field("freezeAnimation", freezeAnimation);
    field("rotationEnabled", rotationEnabled);
}

void PlatformScript::OnStart() {
    skltn->state().OnComplete.Add(this, &PlatformScript::OnAnimationComplete);
    skltn->state().OnStart.Add(this, &PlatformScript::OnAnimationStart);
    RandomTilt();
}

void PlatformScript::RandomTilt() {
    if (!rotationEnabled) return;
    // A draw of 30 sets `right`, so ApplyTilt plays turn_left and leaves the flag false. A berry
    // then brings fall_to_the_right.
    right = Random::Range(1, 100) < 50;
    ApplyTilt();
}

void PlatformScript::ApplyTilt() {
    if (freeze) {
        Play(freezeAnimation);
        return;
    }
    const std::string current = skltn->animationName();
    if (right) {
        // A platform already in this lean, or in the fall that follows it, is not restarted, but
        // the flag still changes.
        if (!Is(current, Animations::turn_left) && !Is(current, Animations::fall_to_the_right))
            Play(Animations::turn_left);
        right = false;
    } else {
        if (!Is(current, Animations::turn_right) && !Is(current, Animations::fall_to_the_left))
            Play(Animations::turn_right);
        right = true;
    }
}

void PlatformScript::OnTriggerStay(Engine::Collider& other) {
    if (other.node().tag != "Bery" || isPlay) return;
    if (freeze) {
        // Of the frozen poses, only turn_left gives way under a berry.
        if (freezeAnimation == Animations::turn_left) Play(Animations::fall_to_the_right);
    } else {
        Play(right ? Animations::fall_to_the_left : Animations::fall_to_the_right);
    }
}

void PlatformScript::OnAnimationStart(Engine::TrackEntry& entry) {
    // Leans leave the flag clear, so a berry can interrupt them with a fall.
    if (Is(entry.name(), Animations::fall_to_the_right) || Is(entry.name(), Animations::fall_to_the_left))
        isPlay = true;
}

void PlatformScript::OnAnimationComplete(Engine::TrackEntry&) {
    isPlay = false;
}

void PlatformScript::Play(Animations animation) {
    // None leaves the present pose untouched, as for a frozen platform with no animation chosen.
    if (animation != Animations::None) skltn->state().SetAnimation(0, NameOf(animation), false);
}
