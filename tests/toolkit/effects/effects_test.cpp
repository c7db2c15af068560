/*
 * Small scene effects are run one at a time in minimal scenes: skeleton animation callbacks,
 * sorting by height, drifting clouds, a flying object and a looping sound. Each test lets
 * simulated time pass and then compares the outcome with numbers worked out from the scene text.
 */
#include "engine/platform/screen.h"
#include "support/toolkit_story_test.h"
#include "toolkit/effects/animation_controller.h"
#include "toolkit/effects/background_sound.h"
#include "toolkit/effects/flourishes.h"
#include "toolkit/effects/scenery.h"

namespace {

using Testing::IsNear;

class SceneEffects : public Testing::ToolkitStoryTest {};

TEST_F(SceneEffects, AnimationCallbacksRunOnceAndLastingHandlersStay) {
    AddContent("bell.skeleton.yaml", "animations: {Ring: {length: 1, events: {0.5: ding}}}");
    LoadScene("nodes: [{name: Bell, SkeletonAnimation: {skeleton: bell}, AnimationController: {}}]");
    const auto bell = Get<AnimationController>("Bell");
    std::string calls;
    const auto note = [&](char letter) { return Action(Engine::unowned, [&calls, letter] { calls += letter; }); };

    bell->SetAnimation("Ring", true, note('C'));
    bell->AddEventToHandler("ding", note('e'));
    bell->AddEventToOneUsageHandler("ding", note('o'));
    EXPECT_THROW(bell->AddEventToHandler("ding", note('x')), std::invalid_argument);
    Run(3.2f);
    // The looped animation lasts 1 second with "ding" at its middle. The first ding calls both
    // handlers, the first end calls C once, and the dings at 1.5 and 2.5 reach only the lasting
    // handler. The duplicate that threw was never added.
    EXPECT_EQ(calls, "eoCee");
}

TEST_F(SceneEffects, HeightSortsWithHalvesGoingToEven) {
    LoadScene("nodes: [{name: Bug, SpriteRenderer: {}, SortingEnemy: {}}]");
    // The order is -20 times y, with halves rounded to the even number: 0.075 gives -1.5 and so
    // -2, 0.025 gives -0.5 and so 0.
    for (const auto& [y, order] : {std::pair{0.075f, -2}, {0.025f, 0}, {-1.f, 20}}) {
        NodeAt("Bug")->SetPosition(Vec2(0, y));
        RunFrames();
        EXPECT_EQ(Get<Engine::SpriteRenderer>("Bug")->sortingOrder, order);
    }
}

TEST_F(SceneEffects, ACloudDriftsByItsScaleAndWraps) {
    // The screen is twice as wide as high, so a camera size of 5 gives a half width of 10.
    Engine::Screen::SetSize(1000, 500);
    LoadScene("nodes: [{name: Camera, Camera: {size: 5}}, {name: Cloud, position: [-9, 3], scale: 2, Cloud: {}}]");
    Run(1);
    EXPECT_THAT(NodeAt("Cloud")->position(), IsNear(Vec2(-11.5f, 3), 0.06f));
    // The cloud wraps once it is past the edge by its scale, at -(10 + 2), and reappears at 12.
    // From -11.5 at 2.5 a second that takes 0.2 seconds, within the limit of 0.3.
    RunUntil([] { return NodeAt("Cloud")->position().x > 0; }, 0.3f);
    EXPECT_THAT(NodeAt("Cloud")->position(), IsNear(Vec2(12, 3)));
}

TEST_F(SceneEffects, AFlownEffectHidesOnArrival) {
    LoadScene("nodes: [{name: Spark}, {name: Goal, position: [3, 4], FlyEffect: {movePos: ., moveSpeed: 0.5}}]");
    FlyEffect::Instance->Move(NodeAt("Spark"));
    // The distance is 5, yet the flight takes 0.5 seconds: moveSpeed acts as a duration.
    EXPECT_NEAR(RunUntil([] { return !NodeAt("Spark")->isActive(); }), 0.5f, 0.04f);
    EXPECT_THAT(NodeAt("Spark")->position(), IsNear(Vec2(3, 4)));
}

TEST_F(SceneEffects, ABackgroundSoundLoopsUntilItsNodeGoes) {
    LoadScene("nodes: [{name: Air, Orbek.BackgroundSoundBase: {streamGroup: MUSIC}}]");
    Get<Orbek::BackgroundSoundBase>("Air")->PlaySound("appear");
    Run(5);
    EXPECT_TRUE(AudioController::IsSoundPlaying("appear", StreamGroup::MUSIC));
    NodeAt("Air")->Destroy();
    // Destroy takes effect later, so frames must pass before the sound is checked.
    RunFrames(2);
    EXPECT_FALSE(AudioController::IsSoundPlaying("appear", StreamGroup::MUSIC));
}

}
