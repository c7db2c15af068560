/*
 * Drives the family's characters through walking, talking, looking and carrying, and checks what
 * the skeleton, the sounds and the nodes show after a measured time. The fixture loads one scene
 * with characters from several templates and two plain nodes, which serve as things to look at or
 * to hold. Most checks read an animation track by name: the body is on track 0, the mouth on track
 * 1 and a cheer on track 2. Durations follow from the path lengths and from the one-second and
 * three-second voice lines.
 */
#include "support/toolkit_story_test.h"
#include "toolkit/characters/family_models.h"
#include "toolkit/characters/speech.h"
#include "toolkit/characters/stride.h"
#include "toolkit/common/q_virtual.h"

using namespace Orbek::Characters;

/// A character with the entries that the family's own tables lack.
struct Porter final : FamilyCharacterModel, ICharacterAnimations {
    std::string Run() const override { return "Run"; }
    std::string Take() const override { return "Take"; }
    // Returning itself makes the names above the ones that are looked up for this character.
    const ICharacterAnimations& BaseAnimationsNames() const override { return *this; }
};

namespace {

using Testing::IsNear;

class FamilyCharacters : public Testing::ToolkitStoryTest {
protected:
    // The lengths matter: the tests below work out from them when a line ends or is still being
    // said.
    FamilyCharacters() : ToolkitStoryTest({{"hello", 1}, {"story", 3}}) {
        registry().Add<Porter>();
        LoadScene(R"(
            using: [Orbek.Characters]
            nodes:
              - {template: common/characters/pimlo}
              - {template: common/characters/tavik, TavikModel: {invertFacing: true}}
              - {template: common/characters/dorra}
              - {name: Porter, template: cast/frell, Porter: {}}
              - {name: Pear, position: [9, 2.5]}
              - {name: Plum})");
        pimlo = Get<PimloModel>("Pimlo");
        porter = Get<Porter>("Porter");
        pear = NodeAt("Pear");
        plum = NodeAt("Plum");
    }

    // An empty track gives an empty string, so a track that has faded out can be compared like any
    // other.
    std::string Playing(int track) const {
        const auto entry = pimlo->skeletonAnimation->state().current(track);
        return entry ? entry->name() : "";
    }
    /// How far to the right of its rest the near pupil is drawn.
    float Gaze() const {
        const auto& figure = pimlo->skeletonAnimation;
        // Taking the pupil into the head's own space removes the movement and size of the head,
        // and leaves the shift of the eye alone.
        const Vec3 pupil =
            glm::inverse(figure->FindBone("Head").matrix()) * Engine::Vec4(figure->FindBone("EyeL").position(), 1);
        const float towardsTail = pupil.x - 0.085f;
        // A flipped figure mirrors the head's x axis, so the sign is turned to keep "right" the
        // same side of the screen.
        return figure->flipX ? -towardsTail : towardsTail;
    }

    // From the origin this is 5 units to (3, 4) and 4 more to (3, 8), 9 in all. The depths are
    // there to show that they do not count towards the length.
    const std::vector<Vec3> path{{3, 4, 9}, {3, 8, 0}};
    Ref<PimloModel> pimlo;
    Ref<FamilyCharacterModel> porter;
    Ref<Node> pear, plum;
};

TEST_F(FamilyCharacters, AWalkTakesHalfASecondAUnitAndEndsInIdling) {
    // The 9 units take 1.44 seconds at a run, which is 6.25 units a second, and 4.5 seconds at a
    // walk.
    EXPECT_FLOAT_EQ(porter->Move(path, false, true), 1.44f);
    EXPECT_FLOAT_EQ(pimlo->Move(path), 4.5f);
    EXPECT_NEAR(RunUntil([&] { return Playing(0) == "Idle1"; }), 4.5f, twoFrames);
    EXPECT_THAT(pimlo->node().position(), IsNear(Vec2(3, 8)));

    pimlo->Move(Vec3(3, 0, 0));
    Run(1);
    // The walk down is 8 units, or 4 seconds. Killed after one second it has covered 2 units, so
    // the figure stays at height 6, and the walking animation goes on because the arrival that
    // would end it never comes.
    Orbek::QVirtual::KillAll();
    Run(4);
    EXPECT_THAT(pimlo->node().position(), IsNear(Vec2(3, 6), 0.05f));
    EXPECT_EQ(Playing(0), "Walk");
}

// The expected pace is the ground speed divided by the foot speed times the size of the scale,
// whatever its sign: at scale -2 the same speed needs half the pace. A standstill or a scale of
// zero gives 1 instead of a division by zero, and very high speeds stop at the fastest stride.
TEST_F(FamilyCharacters, AStridesPaceKeepsTheFeetInPlaceWhateverTheSizeAndSpeed) {
    const struct {
        Vec3 scale;
        float ground, foot, pace;
    } cases[] = {
        {Vec3(1), 2, walkFootSpeed, 1},
        {Vec3(1), 6.25f, runFootSpeed, 1},
        {Vec3(0.5f), 2, walkFootSpeed, 2},
        {Vec3(-2, 2, 1), 2, walkFootSpeed, 0.5f},
        {Vec3(1.15f), 2.3f, walkFootSpeed, 1},
        {Vec3(1), 40, walkFootSpeed, 20},
        {Vec3(1), 0, walkFootSpeed, 1},
        {Vec3(0), 2, walkFootSpeed, 1},
        {Vec3(1), 500, walkFootSpeed, fastestStride},
    };
    for (const auto& each : cases) {
        pear->SetLocalScale(each.scale);
        EXPECT_FLOAT_EQ(StridePace(each.ground, each.foot, *pear), each.pace)
            << "scale " << each.scale.x << ", " << each.ground << " units a second";
    }
}

TEST_F(FamilyCharacters, TheyFaceTheWayTheyGo) {
    const auto tavik = Get<TavikModel>("Tavik");
    // The leg straight up has no sideways part, so the outward facing must last through it until
    // the way home begins.
    const std::vector<Vec3> roundTrip{{2.3f, 0, 0}, {2.3f, 2, 0}, {0, 2, 0}};
    pimlo->Move(roundTrip);
    tavik->Move(roundTrip);
    for (int frame = 0; frame < 195; ++frame) {
        RunFrames();
        if (frame > 124 && frame < 133) continue; // The turn itself.
        const bool homeward = frame > 124;
        // Tavik is loaded with inverted facing, so the two expect opposite flips on the same path.
        ASSERT_EQ(pimlo->skeletonAnimation->flipX, !homeward) << frame;
        ASSERT_EQ(tavik->skeletonAnimation->flipX, homeward) << frame;
    }
}

TEST_F(FamilyCharacters, AMissingNameIsAnError) {
    EXPECT_THROW(pimlo->Move(path, true, true), Orbek::NotImplementedError);
    EXPECT_THROW(Get<DorraModel>("Dorra")->Idle(), Orbek::NotImplementedError);
}

TEST_F(FamilyCharacters, TalkingGoesOverWalkingAndANewLineCutsOffTheOld) {
    pimlo->Move(path);
    const PlayingSound first = pimlo->Talk("hello", false, pear);
    Run(0.5f);
    // The first line is half a second into its one second here, so its handle turns false because
    // it was cut off, not because it ended.
    pimlo->Talk("story", true, pear);
    EXPECT_FALSE(first);
    Run(2);
    EXPECT_EQ(Playing(0), "Walk");
    EXPECT_EQ(Playing(1), "Saying");
    EXPECT_TRUE(pimlo->GetEyesController()->ControlEyes());

    // Two and a half of the line's three seconds would be too early to call it done: 2 have
    // passed, so 1 is left.
    EXPECT_NEAR(RunUntil([&] { return pimlo->IsTalkComplete(); }), 1, 0.05f);
    Run(1);
    EXPECT_EQ(Playing(1), "");

    // A line that does not play gets a glance of a moment.
    pimlo->GetEyesController()->Restore();
    EXPECT_FALSE(pimlo->Talk("unheard", false, pear));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("[unheard] not found")));
    EXPECT_TRUE(pimlo->GetEyesController()->ControlEyes());
    Run(0.2f);
    EXPECT_FALSE(pimlo->GetEyesController()->ControlEyes());
}

TEST_F(FamilyCharacters, ALinePlayedElsewhereMovesTheMouthUntilItEndsHoweverItEnds) {
    auto& figure = *pimlo->skeletonAnimation;
    EXPECT_FALSE(Speak(figure, PlayingSound::Empty));
    Run(0.5f);
    EXPECT_EQ(Playing(1), "") << "a line that does not play moves nothing";

    // A second line over the first: the first's end leaves the second's mouth moving.
    const PlayingSound hello = Speak(figure, AudioController::PlayVoice("hello"));
    Run(0.5f);
    EXPECT_EQ(Playing(1), "Saying");
    // Unlike two calls of Talk, two lines spoken this way sound together, so the first is still
    // playing after the second begins.
    const PlayingSound story = Speak(figure, AudioController::PlayVoice("story"));
    EXPECT_TRUE(hello);
    RunUntil([&] { return !hello; });
    Run(0.5f);
    EXPECT_EQ(Playing(1), "Saying");
    RunUntil([&] { return !story; });
    // The mouth fades to rest after the sound ends, and the track is empty once that mix is over.
    Run(speechRestMix + 0.05f);
    EXPECT_EQ(Playing(1), "");

    // Stopped half way, and said by a character whose table names no talking.
    const PlayingSound cut = porter->Speak(AudioController::PlayVoice("story"));
    Run(1);
    EXPECT_EQ(porter->skeletonAnimation->state().current(1)->name(), "Saying");
    EXPECT_EQ(porter->GetPlayingSound(), cut);
    cut.Stop();
    Run(speechRestMix + 0.05f);
    EXPECT_FALSE(porter->skeletonAnimation->state().current(1));
}

TEST_F(FamilyCharacters, EyesLookWhicheverWayTheHeadFacesAndGlideBack) {
    const auto eyes = pimlo->GetEyesController();
    pimlo->Idle("Idle"); // In this one the eyes keep still.
    eyes->LookAt(pear, 2);
    Run(0.9f);
    EXPECT_NEAR(Gaze(), 0.055f, 0.01f);
    // The figure turns round while the pear stays on its right, so the gaze must keep its side of
    // the screen. At 1.8 seconds in all the look of 2 seconds is still on.
    pimlo->SetFaceDirection(false);
    Run(0.9f);
    EXPECT_NEAR(Gaze(), 0.055f, 0.01f);

    // Waiting for the look to end first leaves the glide back alone in the measured time.
    RunUntil([&] { return !eyes->ControlEyes(); });
    EXPECT_NEAR(RunUntil([&] { return eyes->EyesTarget()->localPosition() == Vec3(0); }), 1.11f, twoFrames);
    EXPECT_NEAR(Gaze(), 0, 0.005f);
}

TEST_F(FamilyCharacters, EachHandCarriesAndDropsItsOwnThing) {
    for (const Ref<FamilyCharacterModel>& model : {Ref<FamilyCharacterModel>(pimlo), porter}) {
        SCOPED_TRACE(model->node().name);
        model->TakeObject(pear, model->HandRightBone(), false, true);
        model->TakeObject(plum, model->HandLeftBone(), false, true);
        model->MoveNoAnimation(path);
        // The walk takes 4.5 seconds and is still under way in both checks, so a thing held moves
        // along and a thing dropped stays behind.
        Run(1);
        EXPECT_THAT(pear->position(), IsNear(Vec2(model->HandRightBone().position())));

        const Vec2 dropped = pear->position();
        // The second drop finds the hand empty and must change nothing, least of all the plum in
        // the other hand.
        for (int twice = 0; twice < 2; ++twice) model->DropObject(model->HandRightBone(), true);
        Run(1);
        EXPECT_THAT(pear->position(), IsNear(dropped));
        EXPECT_THAT(plum->position(), IsNear(Vec2(model->HandLeftBone().position())));

        model->DropObject(model->HandLeftBone(), true);
        EXPECT_FALSE(plum->parent());
    }
}

TEST_F(FamilyCharacters, AFullHandSwapsHalfWayThroughTheReach) {
    const auto hand = porter->HandRightBone();
    porter->TakeObject(pear, hand, false, true);
    // A bone that is not a hand takes nothing and answers 0.
    EXPECT_EQ(porter->TakeObject(plum, porter->skeletonAnimation->FindBone("Head"), false, false), 0);
    EXPECT_EQ(porter->TakeObject(plum, hand, false, false), 0.6f);

    // The plum has no parent until the swap, so gaining one marks the moment when the hand closes
    // on it.
    EXPECT_NEAR(RunUntil([&] { return bool(plum->parent()); }), porter->skeletonAnimation->Duration("Take") / 2,
                twoFrames);
    EXPECT_FALSE(pear->parent());
    EXPECT_EQ(porter->GetBoneObject(hand), plum);

    // Taking the thing already held must not end in dropping it, whether the swap comes at once or
    // half way through the reach.
    for (const bool withoutAnim : {false, true}) {
        porter->TakeObject(plum, hand, false, withoutAnim);
        Run(1);
        EXPECT_EQ(porter->GetBoneObject(hand), plum) << "what is taken again stays in the hand";
        EXPECT_THAT(plum->position(), IsNear(Vec2(hand.position())));
    }
}

TEST_F(FamilyCharacters, AReachThatDropsLetsGoOfWhatTheHandHoldsAsItEnds) {
    const auto hand = porter->HandRightBone();
    porter->TakeObject(pear, hand, false, true);
    const float halfWay = porter->DropObject(hand, false)->duration() / 2;
    // A quarter of the animation has passed, and the hand lets go at the half.
    Run(halfWay / 2);
    EXPECT_EQ(porter->GetBoneObject(hand), pear);
    // The reach is still running when the plum replaces the pear, so its release then falls on the
    // plum: it lets go of what is in the hand at that moment, not at the start.
    porter->TakeObject(plum, hand, false, true);
    EXPECT_FALSE(pear->parent());
    EXPECT_TRUE(plum->parent());

    Run(halfWay / 2 + twoFrames);
    EXPECT_FALSE(plum->parent());
    EXPECT_FALSE(porter->GetBoneObject(hand));
}

TEST_F(FamilyCharacters, ACheerPlaysOnceOverTheBody) {
    const float length = pimlo->Happy("hello")->duration();
    EXPECT_THAT(sounds, testing::ElementsAre("hello"));
    Run(length + 1);
    EXPECT_EQ(Playing(0), "Idle1");
    EXPECT_EQ(Playing(2), "");
}

}
