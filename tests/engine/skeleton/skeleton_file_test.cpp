/*
 * Writes skeleton files that build on the doll and checks the result by posing an animation at a
 * given time and asking where a bone is. The tests cover animations included in others, files that
 * extend files, and the faults that a content check must report. Extending keeps the test files to
 * the few entries that matter, the rest being the doll's.
 */
#include "engine/scene/content_check.h"
#include "engine/skeleton/doll_test.h"

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

namespace {

class SkeletonFiles : public Testing::DollTest {
protected:
    void Extend(const std::string& yaml) {
        AddContent("game/doll.skeleton.yaml", "extends: doll\n" + yaml);
        Stage("skeleton: game/doll");
    }

    // Sets the time by hand and then advances by 0, which applies the pose without moving on. The
    // doll's mix of 0 lets the new animation show in full at once.
    void PoseAt(const std::string& animation, float time) {
        state().SetAnimation(0, animation, false)->SetTime(time);
        doll->Advance(0);
    }
};

TEST_F(SkeletonFiles, IncludedAnimationsAreRetimedMirroredAndAddedUp) {
    // Without keys Body is at (0, 1), and Slide moves it by 1 in a second. A length stretches a
    // plain include: a quarter of 4 s gives 0.25. With "at" the include keeps its own pace and
    // adds nothing once it is over, so 2.5 s gives 0. Several includes and own keys add up: 0.5 +
    // 2 + 1 = 3.5. An amount from 0 to 1 is 0.5 halfway, half of Lean. Swap hands ArmL's turn to
    // ArmR as it is, and mirror also reverses it, so Tip goes down to 0 or up to 2.
    const struct {
        const char* animation;
        float time;
        const char* bone;
        Vec2 place;
    } cases[] = {
        {"Lift", 0, "Hand", {1, 2}},
        {"{length: 4, include: Slide}", 1, "Body", {0.25f, 1}},
        {"{length: 4, include: Slide}", 4, "Body", {1, 1}},
        {"{include: {from: Slide, speed: 2}}", 0.25f, "Body", {0.5f, 1}},
        {"{include: {from: Slide, times: 2}}", 1.25f, "Body", {0.25f, 1}},
        {"{include: {from: Slide, shift: 0.25}}", 0, "Body", {0.75f, 1}},
        {"{include: {from: Slide, reverse: true}}", 0, "Body", {1, 1}},
        {"{length: 3, include: {from: Slide, at: 1}}", 1.5f, "Body", {0.5f, 1}},
        {"{length: 3, include: {from: Slide, at: 1}}", 2.5f, "Body", {0, 1}},
        {"{include: [Slide, Lean], Body.x: 100}", 0.5f, "Body", {3.5f, 2}},
        {"{length: 2, include: {from: Lean, amount: [0, 1]}}", 1, "Body", {1, 1.5f}},
        {"{include: {from: Lean, mirror: true}}", 0, "Body", {-2, 2}},
        {"{include: {from: Lean, except: [Body.x]}}", 0, "Body", {0, 2}},
        {"{include: {from: Lean, only: [Mouth]}}", 0, "Body", {0, 1}},
        {"{include: {from: Lift, swap: true}}", 0, "Tip", {-1, 0}},
        {"{include: {from: Lift, mirror: true}}", 0, "Tip", {-1, 2}},
        {"{Root.stretch: 2}", 0, "ArmL", {0.5f, 2}},
    };
    // Tip gives ArmR something at its end, as a turn does not show in the arm's own place.
    std::string yaml = "bones: {Tip: [ArmR, -100, 0]}\nanimations:\n";
    // The distance of an entry from the array's start is its number, used here for the name and
    // below to find it again.
    for (const auto& each : cases) yaml += fmt::format("  Case{}: {}\n", &each - cases, each.animation);
    Extend(yaml);

    for (const auto& each : cases) {
        PoseAt(fmt::format("Case{}", &each - cases), each.time);
        EXPECT_THAT(At(each.bone), IsNear(each.place)) << each.animation << " at " << each.time;
    }
}

TEST_F(SkeletonFiles, IncludedEventsMoveWithTheirAnimation) {
    Extend(
        "animations: {Twice: {include: [{from: Slide, at: 1, times: 2, speed: 2}, {from: Slide, except: [events]}]}}");
    const Animation& twice = *doll->data()->FindAnimation("Twice");
    EXPECT_FLOAT_EQ(twice.duration, 2);
    // At double speed a pass takes 0.5 s and its step falls at 0.125, so the two are at 1 + 0.125
    // and 1.5 + 0.125. The second include leaves its events out. These fractions are exact in
    // binary, so plain equality will do.
    EXPECT_THAT(twice.events, ElementsAre(testing::Field(&Cue::time, 1.125f), testing::Field(&Cue::time, 1.625f)));
}

TEST_F(SkeletonFiles, AnExtensionRetunesAddsDropsAndReplaces) {
    AddContent("tall.skeleton.yaml", "extends: doll\nanimations: {Stroll: Slide}");
    // ArmL may name Belt before Belt is given. Hand gives no bone and stays on ArmL. The Slide
    // included in Slide is the inherited one, so it is no loop.
    AddContent("game/doll.skeleton.yaml", R"(
extends: tall
bones: {ArmL: [Belt, 50, 0], Belt: [Body, 0, -100], Hand: [200, 0]}
slots:
  Mouth: ~
  Snack: {bone: Hand, show: common/fruits/Cherry, before: Hand}
animations:
  Slide: {include: {from: Slide, amount: 2}}
)");
    Stage("skeleton: game/doll");
    // Belt lifts the arm to y = 2, and x is 0.5 from ArmL plus 2 from Hand.
    EXPECT_THAT(At("Hand"), IsNear(Vec2(2.5f, 2)));
    // With Mouth dropped and Snack put before Hand, the order is Body, Snack, Hand.
    EXPECT_EQ(doll->data()->FindSlot("Snack"), 1);
    EXPECT_EQ(doll->data()->FindSlot("Mouth"), std::nullopt);

    PoseAt("Stroll", 1);
    EXPECT_EQ(doll->animationName(), "Stroll");
    // Stroll was defined one file earlier as Slide, yet it plays the doubled one: names are looked
    // up in the finished skeleton.
    EXPECT_THAT(At("Body"), IsNear(Vec2(2, 1)));
}

TEST_F(SkeletonFiles, FaultsFailTheContentCheckWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"bones: {Wing: [Back, 0, 0]}", "no bone \"Back\""},
        {"bones: {Body: [Hand, 0, 0]}", "hangs on itself"},
        {"slots: {Cap: Body}", "cast/pimlo/Cap"},
        {"slots: {Cap: ~}", "no slot \"Cap\""},
        {"animations: {A: {Wing.x: 1}}", "no bone \"Wing\""},
        {"animations: {A: {Body.turn: 1}}", "\"turn\" cannot be keyed"},
        {"animations: {A: {Mouth.show: Beak}}", "cast/pimlo/Beak"},
        {"animations: {A: {lenght: 1}}", "lenght"},
        {"animations: {A: Fly}", "no animation \"Fly\""},
        {"animations: {A: B, B: {include: A}}", "includes itself"},
        {"animations: {A: {include: {from: Lean, only: [Wing]}}}", "Wing"},
    };
    // The fault follows the "extends" line, hence the 2 in the expected place.
    for (const auto& each : cases)
        AddContent(fmt::format("bad{}.skeleton.yaml", &each - cases), fmt::format("extends: doll\n{}", each.first));
    AddContent("round.skeleton.yaml", "extends: round");
    // Names no sheet its slot could draw from, but as an abstract file it must not be reported.
    AddContent("rig.skeleton.yaml", "{abstract: true, slots: {Anything: Root}}");
    AddContent("lost.template.yaml", "SkeletonAnimation: {skeleton: doll, animation: Fly}");

    const auto faults = CheckContent();
    // The text after the number is matched too, so bad1 is not mistaken for bad10.
    for (const auto& each : cases)
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr(fmt::format("content/bad{}.skeleton.yaml:2", &each - cases)),
                                           HasSubstr(each.second))));
    EXPECT_THAT(faults, Contains(HasSubstr("extends itself")));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("lost.template.yaml"), HasSubstr("no animation \"Fly\""))));
    EXPECT_THAT(faults, testing::Not(Contains(HasSubstr("content/rig.skeleton"))));
}

}
