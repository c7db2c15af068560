#pragma once

#include "audio/playing_sound.h"
#include "engine/skeleton/skeleton_animation.h"
#include "toolkit/characters/character_animations.h"
#include "toolkit/characters/eyes_controller.h"

namespace Orbek::Characters {

/// A character that walks, talks and holds things. Its moves and delayed hand actions are in `QVirtual`'s general
/// group. A subclass that overrides a hook or `Describe` calls these too.
class FamilyCharacterModel : public Engine::Component {
public:
    using Bone = Engine::Bone;
    using Entry = Engine::AnimationState::Entry;
    using PlayingSound = Zelk::Audio::PlayingSound;

    static constexpr int GENERAL_TRACKINDEX = 0;
    static constexpr int HEAD_TRACKINDEX = 1;
    static constexpr int HANDS_TRACKINDEX = 2;

    /// By default the one on this node.
    Ref<Engine::SkeletonAnimation> skeletonAnimation;
    bool facingLeft = false;
    bool invertFacing = false;
    /// Seconds a unit; the other two are factors on it.
    float moveSpeed = 0.5f;
    float runSpeed = 0.32f;
    float jumpSpeed = 0.62f;
    /// How a track is ended.
    float defaultMixDuration = 0.6f;
    float defaultDelay = 0.4f;

    // Moving. These answer the seconds that it will take.

    float Move(const std::vector<Vec3>& path, bool idleAfter = true, bool run = false);
    float Move(const std::vector<Ref<Node>>& path, bool idleAfter = true, bool run = false);
    float Move(Vec3 point, bool idleAfter = true, bool run = false);
    float Move(const Ref<Node>& target, bool idleAfter = true, bool run = false);
    float MoveNoAnimation(const std::vector<Vec3>& path, bool run = false);
    float MoveNoAnimation(const std::vector<Ref<Node>>& path, bool run = false);
    float CalculatePathDuration(const std::vector<Vec3>& path, Vec3 start, bool run = false, bool jump = false) const;

    void SetFaceDirection(bool left);
    /// Without a name, the table's own.
    void Idle(const std::string& animation = {});
    void IdleSit() { Idle(BaseAnimationsNames().IdleSit()); }

    void EndAnimation(int track);
    void EndGeneralAnimation() { EndAnimation(GENERAL_TRACKINDEX); }
    void EndHeadAnimation() { EndAnimation(HEAD_TRACKINDEX); }
    void EndHandsAnimation() { EndAnimation(HANDS_TRACKINDEX); }

    // Talking. A speech is the name of a sound.

    /// Cuts off the speech under way, and moves the mouth until the line ends.
    PlayingSound Talk(const std::string& speech, bool sayAnimation = false, const Ref<Node>& lookAt = nullptr);
    PlayingSound TalkSit(const std::string& speech);
    void StopTalk();
    bool IsTalkComplete() const { return _currentSpeech.empty(); }
    /// Only the sound.
    PlayingSound PlayVoice(const std::string& speech);
    /// Cuts off the speech under way, and moves the mouth for as long as a voice played elsewhere plays, such as a
    /// line played only in some languages. The cast's own talking is used, since a table may name none. An empty
    /// handle changes nothing.
    PlayingSound Speak(const PlayingSound& voice, std::string_view animation = FamilyCharacterAnimations::Talk);

    const PlayingSound& GetPlayingSound() const { return playingSound; }
    float PlayingSoundDuration() const { return playingSound.TimeLeft(); }
    const Ref<CharacterEyesController>& GetEyesController() const { return _eyesController; }

    // Hands. With an animation, the thing is gripped or let go half way through it.

    const Bone& HandRightBone() const { return rightHand.bone; }
    const Bone& HandLeftBone() const { return leftHand.bone; }

    /// Drops what that hand holds first. Answers the seconds to wait; does nothing for a bone that is no hand.
    float TakeObject(const Ref<Node>& obj, const Bone& bone, bool idleAfter, bool withoutAnim);
    /// In the left hand, unless the right one alone is in use.
    float TakeObject(const Ref<Node>& obj, bool withoutAnim = false);
    /// The thing stays where it is, at the top of the scene. Answers the animation, if there is one.
    Entry DropObject(const Bone& bone, bool withoutAnim);
    Entry DropObject(const Ref<Node>& obj);
    Ref<Node> GetBoneObject(const Bone& bone);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual const ICharacterAnimations& BaseAnimationsNames() const = 0;
    /// Hears the skeleton's events while this is enabled.
    virtual void AnimationStateEventHandler(Engine::TrackEntry&, const std::string& /*event*/) {}

    Engine::AnimationState& animationState() const { return skeletonAnimation->state(); }
    /// Plays it once on the hands' track, which then fades out.
    Entry PlayWithHands(const std::string& animation);

    /// The x covered in the last step of a move.
    float currentSpeed = 0;

private:
    struct Hand {
        std::string boneName;
        /// What is held goes under this node; without one it is given a follower of the bone.
        Ref<Node> holder;
        Bone bone;
        Ref<Node> object;
        /// What an animated take has put in the hand but not yet gripped.
        Ref<Node> reaching;
    };

    void UpdateFacing(bool force);
    PlayingSound BeginSpeech(const std::string& speech);

    Hand* HandOf(const Bone& bone);
    void Attach(const Hand& hand, const Ref<Node>& obj);
    bool IsInHand(const Hand& hand, const Ref<Node>& obj) const;
    /// Unless `forget` is off, the hand's reference is cleared too, where it is that object.
    void Release(Hand& hand, Ref<Node> obj, bool forget = true);
    Entry ReachOut(Action halfWay);

    std::string _currentSpeech;
    PlayingSound playingSound;
    Ref<CharacterEyesController> _eyesController;
    Hand rightHand{"WeaponR"};
    Hand leftHand{"WeaponL"};
};

}
