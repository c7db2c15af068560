/*
 * Plays skeleton animations through tables that map an AnimationNames value to an animation and a
 * repeat count. Both controllers subscribe to the skeleton's state and then start with ShowUp;
 * from there, the completion callback decides what follows. Animation2Controller looks the
 * follower up in a second table and passes skeleton events on to a static event, while
 * AnimationController only knows the step from ShowUp to Idle.
 */
#include "minigames/group_b/animation_tables/animation2_controller.h"

namespace Pelkor::MiniGame1 {

namespace {

// The first row with the name wins. The pointer leads into the vector itself, so it must not be
// kept across a change to the table.
const AnimationsList* Find(const std::vector<AnimationsList>& animations, AnimationNames name) {
    const auto found = std::ranges::find(animations, name, &AnimationsList::name);
    return found == animations.end() ? nullptr : &*found;
}

void Describe(Engine::Fields& field, Ref<Engine::SkeletonAnimation>& skeleton,
              std::vector<AnimationsList>& animations) {
    field("skeleton", skeleton);
    field("animations", animations);
}

}

void Animation2Controller::Describe(Engine::Fields& field) {
    MiniGame1::Describe(field, skeleton, animations);
    field("completeAnimationsListsnimations", completeAnimationsListsnimations);
}

void Animation2Controller::OnStart() {
    // Subscribed before the first SetAnimation, so that the end of ShowUp is already heard.
    skeleton->state().OnComplete.Add(this, &Animation2Controller::OnComplete);
    skeleton->state().OnEvent.Add(this, &Animation2Controller::OnEvent);
    SetAnimation(0, AnimationNames::ShowUp);
}

void Animation2Controller::SetAnimation(int trackIndex, AnimationNames name) {
    const AnimationsList* entry = GetAnimation(name);
    if (!entry) {
        Log::Warning("Animation  '{}' - 404 Not Found -> {}", Engine::EnumName(name), ParentName());
        return;
    }
    skeleton->state().SetAnimation(trackIndex, entry->animation, entry->loop == -1);
    // The repeats go on track 0 whatever the track was: the figure's main track.
    for (int i = 1; i < entry->loop; ++i) AddAnimation(0, name);
}

void Animation2Controller::AddAnimation(int trackIndex, AnimationNames name) {
    // Unlike SetAnimation, a name without an entry is passed over without a log line.
    if (const AnimationsList* entry = GetAnimation(name))
        skeleton->state().AddAnimation(trackIndex, entry->animation, entry->loop == -1, 0);
}

const AnimationsList* Animation2Controller::GetAnimation(AnimationNames name) const {
    return Find(animations, name);
}

// Goes from the skeleton's animation name back to the table name, then to its completion row; null
// if either is missing. If two rows play the same animation, the first one decides which follower
// is found.
const CompleteAnimationsList* Animation2Controller::GetAnimation(const std::string& animation) const {
    const auto played = std::ranges::find(animations, animation, &AnimationsList::animation);
    if (played == animations.end()) return nullptr;
    const auto next = std::ranges::find(completeAnimationsListsnimations, played->name, &CompleteAnimationsList::name);
    return next == completeAnimationsListsnimations.end() ? nullptr : &*next;
}

void Animation2Controller::OnComplete(Engine::TrackEntry& entry) {
    const CompleteAnimationsList* follower = GetAnimation(entry.name());
    // The follower goes on track 0, whichever track the finished entry was on. A missing row and a
    // next of None both leave the state alone.
    if (follower && follower->next != AnimationNames::None) SetAnimation(0, follower->next);
}

void Animation2Controller::OnEvent(Engine::TrackEntry& entry, const std::string& name) {
    OnEventInvoke(entry, name);
}

std::string Animation2Controller::ParentName() const {
    const Ref<Node> parent = node().parent();
    // A node without a parent gives an empty name, so the warning can still be written.
    return parent ? parent->name : std::string();
}

void AnimationController::Describe(Engine::Fields& field) {
    MiniGame1::Describe(field, skeleton, animations);
}

void AnimationController::OnStart() {
    skeleton->state().OnComplete.Add(this, &AnimationController::OnComplete);
    SetAnimation(0, AnimationNames::ShowUp);
}

void AnimationController::SetAnimation(int trackIndex, AnimationNames name) {
    Log::Info("SetAnimation: {}", Engine::EnumName(name));
    const AnimationsList* entry = GetAnimation(name);
    if (!entry) {
        Log::Warning("Animation  '{}' - 404 Not Found", Engine::EnumName(name));
        return;
    }
    skeleton->state().SetAnimation(trackIndex, entry->animation, entry->loop == -1);
    // The repeats are queued with looping off, since this loop only runs for counts of 2 and more.
    for (int i = 1; i < entry->loop; ++i) skeleton->state().AddAnimation(0, entry->animation, false, 0);
}

const AnimationsList* AnimationController::GetAnimation(AnimationNames name) const {
    return Find(animations, name);
}

void AnimationController::OnComplete(Engine::TrackEntry& entry) {
    const AnimationsList* showUp = GetAnimation(AnimationNames::ShowUp);
    // The entry carries the skeleton's own animation name, so it is compared with what the ShowUp
    // row plays, not with the enum name. Without a ShowUp row nothing follows.
    if (showUp && entry.name() == showUp->animation) SetAnimation(0, AnimationNames::Idle);
}

}
