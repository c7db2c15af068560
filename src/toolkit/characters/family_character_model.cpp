/*
 * Drives a character's skeleton for moving, talking and holding things, on separate general, head
 * and hands tracks so that these can play together. A move is a path tween whose updates derive
 * the facing from the change in x. Talk and TalkSit start a voice and a looped head animation, and
 * the end of the voice calls StopTalk. Taking and dropping share ReachOut, which plays the Take
 * animation and runs a callback halfway through; a hand's object and reaching tell that callback
 * what is held and what is only promised.
 */
#include "toolkit/characters/family_character_model.h"

#include "audio/audio_controller.h"
#include "toolkit/characters/speech.h"
#include "toolkit/common/q_virtual.h"
#include "toolkit/common/utils.h"

namespace Orbek::Characters {

namespace {
constexpr float takeSeconds = 0.6f;
/// Less than this is rounding on an upright stretch, and no reason to turn round.
constexpr float leastStep = 1e-5f;
}

void FamilyCharacterModel::OnCreate() {
    if (!skeletonAnimation) skeletonAnimation = node().Get<Engine::SkeletonAnimation>();
    // HandOf compares against these bones, so no hand can be looked up properly until they are
    // found, and the skeleton has to be settled first.
    for (Hand* hand : {&leftHand, &rightHand}) hand->bone = skeletonAnimation->FindBone(hand->boneName);
    // Forced, because without any movement yet the speed is 0 and the starting direction would
    // never reach the skeleton.
    UpdateFacing(true);
}

void FamilyCharacterModel::OnEnable() {
    Listen(Ref(animationState()), &Engine::AnimationState::OnEvent, &FamilyCharacterModel::AnimationStateEventHandler);
}

// Moving

float FamilyCharacterModel::Move(const std::vector<Vec3>& path, bool idleAfter, bool run) {
    const ICharacterAnimations& names = BaseAnimationsNames();
    // Looped, because the path may outlast one run of the animation.
    animationState().SetAnimation(GENERAL_TRACKINDEX, run ? names.Run() : names.Walk(), true);

    const float duration = MoveNoAnimation(path, run);
    if (idleAfter) QVirtual::DelayedCall(std::abs(duration), {this, [this] { Idle(); }});
    return duration;
}

float FamilyCharacterModel::Move(const std::vector<Ref<Node>>& path, bool idleAfter, bool run) {
    return Move(Utils::TransformToVectorPath(path), idleAfter, run);
}

float FamilyCharacterModel::Move(Vec3 point, bool idleAfter, bool run) {
    return Move(std::vector{point}, idleAfter, run);
}

float FamilyCharacterModel::Move(const Ref<Node>& target, bool idleAfter, bool run) {
    // The position is read once, so a target that moves later is not followed.
    return Move(target->position(), idleAfter, run);
}

float FamilyCharacterModel::MoveNoAnimation(const std::vector<Vec3>& path, bool run) {
    const float duration = CalculatePathDuration(path, node().position(), run);
    // The lambda keeps lastX between updates. Going from x = 2 to x = 1.9 gives a step of -0.1,
    // which turns the figure left unless invertFacing is set.
    auto faceTheWay = [this, lastX = node().position().x]() mutable {
        const float x = node().position().x;
        const float step = x - std::exchange(lastX, x);
        currentSpeed = std::abs(step) < leastStep ? 0 : step;
        UpdateFacing(false);
    };
    // Linear easing keeps the pace even, in line with a duration worked out from speeds.
    QVirtual::DoPath(node(), path, duration).SetEase(Ease::Linear).OnUpdate(this, faceTheWay);
    return duration;
}

float FamilyCharacterModel::MoveNoAnimation(const std::vector<Ref<Node>>& path, bool run) {
    return MoveNoAnimation(Utils::TransformToVectorPath(path), run);
}

float FamilyCharacterModel::CalculatePathDuration(const std::vector<Vec3>& path, Vec3 start, bool run,
                                                  bool jump) const {
    return Utils::CalculatePathDuration(path, start, moveSpeed, run, runSpeed, jump, jumpSpeed);
}

void FamilyCharacterModel::UpdateFacing(bool force) {
    // Without sideways movement the last direction stays, so a vertical stretch does not turn the
    // figure.
    if (currentSpeed == 0 && !force) return;
    const bool left = currentSpeed == 0 ? facingLeft : currentSpeed < 0;
    SetFaceDirection(left != invertFacing);
}

void FamilyCharacterModel::SetFaceDirection(bool left) {
    facingLeft = left;
    skeletonAnimation->flipX = !left; // The art faces left.
}

void FamilyCharacterModel::Idle(const std::string& animation) {
    const std::string name = animation.empty() ? BaseAnimationsNames().Idle() : animation;
    currentSpeed = 0;
    animationState().SetAnimation(GENERAL_TRACKINDEX, name, true);
}

void FamilyCharacterModel::EndAnimation(int track) {
    animationState().AddEmptyAnimation(track, defaultMixDuration, defaultDelay);
}

// Talking

PlayingSound FamilyCharacterModel::Talk(const std::string& speech, bool sayAnimation, const Ref<Node>& lookAt) {
    // This comes before the head animation is set, because it may call StopTalk, which ends
    // whatever is on the head track.
    playingSound = BeginSpeech(speech);
    const ICharacterAnimations& names = BaseAnimationsNames();
    animationState().SetAnimation(HEAD_TRACKINDEX, sayAnimation ? names.Say() : names.Talk(), true);

    // A line that does not play still has a moment's length, so the look ends.
    if (lookAt) _eyesController->LookAt(lookAt, playingSound.TimeLeft());
    return playingSound;
}

PlayingSound FamilyCharacterModel::TalkSit(const std::string& speech) {
    const PlayingSound voice = BeginSpeech(speech);
    animationState().SetAnimation(HEAD_TRACKINDEX, BaseAnimationsNames().TalkSit(), true);
    return voice;
}

PlayingSound FamilyCharacterModel::BeginSpeech(const std::string& speech) {
    // The old line has to be stopped before _currentSpeech is overwritten, since StopTalk finds
    // the sound by that name.
    if (!IsTalkComplete()) StopTalk();
    _currentSpeech = speech;
    return AudioController::Play(speech).LikeVoice().OnComplete(this, &FamilyCharacterModel::StopTalk).Start();
}

void FamilyCharacterModel::StopTalk() {
    // The head animation ends in either case; the sound is stopped only if the talk is not yet
    // complete.
    EndHeadAnimation();
    if (!IsTalkComplete()) AudioController::StopSound(std::exchange(_currentSpeech, {}), StreamGroup::VOICE);
}

PlayingSound FamilyCharacterModel::PlayVoice(const std::string& speech) {
    // Plays the voice alone: the head track, _currentSpeech and any line under way are left as
    // they are.
    return playingSound = AudioController::Play(speech).LikeVoice().Start();
}

PlayingSound FamilyCharacterModel::Speak(const PlayingSound& voice, std::string_view animation) {
    // An empty voice is handed back before anything is stopped, so a line under way goes on.
    if (!voice) return voice;
    if (!IsTalkComplete()) StopTalk();
    // Qualified, because a plain Speak would find this member and not the free function.
    return playingSound = Characters::Speak(*skeletonAnimation, voice, animation);
}

// Hands

float FamilyCharacterModel::TakeObject(const Ref<Node>& obj, const Bone& bone, bool /*idleAfter*/, bool withoutAnim) {
    Hand* hand = HandOf(bone);
    if (!hand) return 0;
    // A hand holds one object, so the old one goes first. This has to precede the assignment
    // below: DropObject notes the object held now, and its callback still knows it after the hand
    // has been promised the new one.
    if (hand->object) DropObject(bone, withoutAnim);
    hand->object = obj;
    hand->reaching = withoutAnim ? nullptr : obj;

    if (withoutAnim) {
        Attach(*hand, obj);
        return 0;
    }
    const auto grip = [this, hand, obj] {
        // By the time of the grip the object may be gone, or the hand may have dropped it or been
        // promised another. The grip then does nothing.
        if (!obj || hand->object != obj) return;
        hand->reaching = nullptr;
        Attach(*hand, obj);
    };
    ReachOut({this, grip});
    return takeSeconds;
}

float FamilyCharacterModel::TakeObject(const Ref<Node>& obj, bool withoutAnim) {
    // Prefers a hand that is already holding something, whose object is then replaced. Only the
    // right one full gives the right; both full, both empty or only the left full gives the left.
    const Hand& hand = !leftHand.object && rightHand.object ? rightHand : leftHand;
    return TakeObject(obj, hand.bone, false, withoutAnim);
}

FamilyCharacterModel::Entry FamilyCharacterModel::DropObject(const Bone& bone, bool withoutAnim) {
    Hand* hand = HandOf(bone);
    if (withoutAnim) {
        if (hand && hand->object) Release(*hand, hand->object);
        // No animation was played, so there is no entry, and the caller must expect null.
        return nullptr;
    }
    // What is let go is what the hand holds as the reach ends. What a take since has promised it, and grips at
    // that moment, is not: then what was held before goes, if it is still in the hand.
    const auto letGo = [this, hand, held = hand ? hand->object : nullptr] {
        // Say the hand holds a cup and then takes a spoon: held is the cup, while object and
        // reaching are both the spoon. The first test fails, so the cup is released and the spoon
        // stays promised. In a plain drop reaching is null, and the object itself is released.
        if (!hand) return;
        if (hand->object && hand->object != hand->reaching)
            Release(*hand, hand->object);
        else if (held && IsInHand(*hand, held))
            Release(*hand, held, false);
    };
    return ReachOut({this, letGo});
}

FamilyCharacterModel::Entry FamilyCharacterModel::DropObject(const Ref<Node>& obj) {
    return DropObject(obj == leftHand.object ? leftHand.bone : rightHand.bone, false);
}

Ref<Node> FamilyCharacterModel::GetBoneObject(const Bone& bone) {
    const Hand* hand = HandOf(bone);
    return hand ? hand->object : nullptr;
}

FamilyCharacterModel::Hand* FamilyCharacterModel::HandOf(const Bone& bone) {
    if (bone == leftHand.bone) return &leftHand;
    return bone == rightHand.bone ? &rightHand : nullptr;
}

void FamilyCharacterModel::Attach(const Hand& hand, const Ref<Node>& obj) {
    // With a holder the object sits at the holder's origin. Without one it becomes a child of this
    // node, and a BoneFollower ties it to the hand's bone.
    if (hand.holder) {
        obj->SetParent(hand.holder);
        obj->SetLocalPosition(Vec3(0));
    } else {
        obj->SetParent(node());
        obj->GetOrAdd<Engine::BoneFollower>()->SetBone(hand.bone);
    }
}

bool FamilyCharacterModel::IsInHand(const Hand& hand, const Ref<Node>& obj) const {
    // Goes by the parent that Attach sets, so the two have to change together.
    return obj->parent().get() == (hand.holder ? hand.holder.get() : &node());
}

void FamilyCharacterModel::Release(Hand& hand, Ref<Node> obj, bool forget) {
    obj->SetParent(nullptr);
    // With a holder, Attach adds no follower, so one found on the object is its own and stays.
    // Otherwise it is destroyed at once, so that a grip right afterwards does not pick up the old
    // one.
    if (const auto follower = obj->Get<Engine::BoneFollower>(); follower && !hand.holder) follower->DestroyNow();
    // When a hand takes again the object it already holds, forget is false, and the hand keeps its
    // claim for the grip that follows.
    if (forget && hand.object == obj) hand.object = nullptr;
}

FamilyCharacterModel::Entry FamilyCharacterModel::ReachOut(Action halfWay) {
    const Entry entry = PlayWithHands(BaseAnimationsNames().Take());
    // A Take animation of 0.8 s runs the callback after 0.4 s.
    QVirtual::DelayedCall(entry->duration() / 2, std::move(halfWay));
    return entry;
}

FamilyCharacterModel::Entry FamilyCharacterModel::PlayWithHands(const std::string& animation) {
    const Entry entry = animationState().SetAnimation(HANDS_TRACKINDEX, animation, false);
    // Hooked to this entry and not to the whole state, so animations that complete on other tracks
    // do not end the hands' one.
    entry->OnComplete.Add(this, &FamilyCharacterModel::EndHandsAnimation);
    return entry;
}

void FamilyCharacterModel::Describe(Engine::Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("_eyesController", _eyesController);
    field("facingLeft", facingLeft);
    field("invertFacing", invertFacing);
    field("moveSpeed", moveSpeed);
    field("runSpeed", runSpeed);
    field("jumpSpeed", jumpSpeed);
    field("defaultMixDuration", defaultMixDuration);
    field("defaultDelay", defaultDelay);
    // Only the bone names and holders of the hands are listed; the bones are looked up from the
    // names in OnCreate, and what a hand holds arises in play.
    field("handRight", rightHand.boneName);
    field("inRightHandHolder", rightHand.holder);
    field("handLeft", leftHand.boneName);
    field("inLeftHandHolder", leftHand.holder);
}

}
