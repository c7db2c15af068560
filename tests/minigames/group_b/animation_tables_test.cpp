/*
 * Checks how an animation table turns names such as ShowUp and Dance into clips of a skeleton, how
 * often each clip plays and what follows it. Every test loads a small YAML scene around a
 * four-clip skeleton, lets time run and then reads the clip name, the track entry or the log.
 * ShowUp starts by itself once the scene runs, so a test that needs another name sets it on the
 * controller after loading. Animation2Controller comes first; the older AnimationController, which
 * takes no follow-up list, comes last.
 */
#include "minigames/group_b/animation_tables/animation2_controller.h"
#include "minigames/group_b/animation_tables/module.h"
#include "support/engine_test.h"

using Pelkor::MiniGame1::Animation2Controller;
using Pelkor::MiniGame1::AnimationController;
using Pelkor::MiniGame1::AnimationNames;

namespace {

class AnimationTables : public Testing::EngineTest {
protected:
    // Registration has to come before a scene is loaded, since the YAML names the controllers by
    // type.
    AnimationTables() {
        ::AnimationTables::Register(registry());
        // All clips last 0.5 s, so a time such as 2.2 s lies well between two ends and one frame
        // more or less can't tip a count. The events differ in name, which lets a listener tell
        // Ring from Swing.
        AddContent("bell.skeleton.yaml", R"(
animations:
  Appear: {length: 0.5}
  Rest: {length: 0.5}
  Ring: {length: 0.5, events: {0.25: Ding}}
  Swing: {length: 0.5, events: {0.1: Whoosh}}
)");
    }

    /// A figure under a parent called Stand, with the table given as YAML.
    Ref<Animation2Controller> Figure(const std::string& table, const std::string& name = "Bell") {
        // fmt turns the doubled braces into single ones; only the two bare pairs are filled, first
        // with the name and then with the table.
        LoadScene(fmt::format(R"(
using: [Pelkor.MiniGame1]
nodes:
  - name: Stand
    children:
      - name: {}
        SkeletonAnimation: {{skeleton: bell}}
        Animation2Controller: {{skeleton: ., {}}}
)",
                              name, table));
        RunFrames();
        return Get<Animation2Controller>(name);
    }

    static int CountPasses(const Ref<Animation2Controller>& figure, float seconds) {
        int passes = 0;
        figure->skeleton->state().OnComplete.Add(Engine::unowned, [&passes](Engine::TrackEntry&) { ++passes; });
        Run(seconds);
        return passes;
    }
};

TEST_F(AnimationTables, ALoopCountPlaysThatOftenAndMinusOneForEver) {
    struct Case {
        int loop;
        float seconds;
        int passes;
        bool stillLooping;
    };
    // At 0.5 s a pass, 2.2 s hold four full passes and 1.2 s hold two. Counts 0 and 1 both give
    // one pass. The last case stops with two passes still to come, yet its current entry must not
    // loop.
    for (const Case& each : {Case{-1, 2.2f, 4, true},
                             {0, 2.2f, 1, false},
                             {1, 2.2f, 1, false},
                             {4, 2.2f, 4, false},
                             {4, 1.2f, 2, false}}) {
        const auto bell = Figure("animations: [{name: Dance, loop: " + std::to_string(each.loop) +
                                 ", animation: Ring}, {name: ShowUp, loop: 0, animation: Appear}]");
        bell->SetAnimation(0, AnimationNames::Dance);
        EXPECT_EQ(CountPasses(bell, each.seconds), each.passes) << each.loop;
        EXPECT_EQ(bell->skeleton->state().current()->loops(), each.stillLooping) << each.loop;
        EXPECT_EQ(bell->skeleton->animationName(), "Ring");
    }
}

TEST_F(AnimationTables, ShowUpTurnsIntoIdleAndNoneEndsTheChain) {
    const auto bell =
        Figure(R"(animations: [{name: ShowUp, loop: 0, animation: Appear}, {name: Idle, loop: -1, animation: Rest},
                                             {name: Dance, loop: 1, animation: Ring}],
                              completeAnimationsListsnimations: [{name: ShowUp, next: Idle}, {name: Dance, next: None}])");
    EXPECT_EQ(bell->skeleton->animationName(), "Appear");
    // Appear ends at 0.5 s, so this is just past the handover. The 1.5 s that follow cover three
    // rounds of Rest and show that Idle holds.
    Run(0.6f);
    EXPECT_EQ(bell->skeleton->animationName(), "Rest");
    Run(1.5f);
    EXPECT_EQ(bell->skeleton->animationName(), "Rest");

    bell->SetAnimation(0, AnimationNames::Dance);
    Run(1.5f);
    EXPECT_EQ(bell->skeleton->animationName(), "Ring");
    // None leaves the finished entry in place, so Ring is still the current clip 1 s after its
    // end.
    EXPECT_TRUE(bell->skeleton->state().current()->isComplete());
}

TEST_F(AnimationTables, AnUnknownNameIsLoggedWithTheParentAndChangesNothing) {
    const auto bell = Figure("animations: [{name: ShowUp, loop: -1, animation: Appear}]");
    bell->SetAnimation(0, AnimationNames::Fright);
    bell->AddAnimation(0, AnimationNames::Fright);
    RunFrames();
    EXPECT_EQ(bell->skeleton->animationName(), "Appear");
    EXPECT_THAT(log.warnings, testing::Contains("Animation  'Fright' - 404 Not Found -> Stand"));
    EXPECT_EQ(bell->GetAnimation(AnimationNames::Fright), nullptr);
    // Ring exists in the skeleton, but this figure's table doesn't hold it, so the lookup by text
    // finds nothing.
    EXPECT_EQ(bell->GetAnimation("Ring"), nullptr);
}

TEST_F(AnimationTables, EveryFigureMapsANameItsOwnWayAndRelaysItsEvents) {
    LoadScene(R"(
using: [Pelkor.MiniGame1]
nodes:
  - {name: Bell, SkeletonAnimation: {skeleton: bell}, Animation2Controller: {skeleton: ., animations: [{name: ShowUp, loop: 1, animation: Ring}]}}
  - {name: Gong, SkeletonAnimation: {skeleton: bell}, Animation2Controller: {skeleton: ., animations: [{name: ShowUp, loop: 1, animation: Swing}]}}
)");
    std::vector<std::string> heard;
    const Engine::Object listener;
    // One subscription on the class hears both figures. Within 0.6 s each clip passes its single
    // event once, Whoosh at 0.1 s and Ding at 0.25 s.
    Animation2Controller::OnEventInvoke.Add(&listener, [&heard](Engine::TrackEntry& entry, const std::string& name) {
        heard.push_back(entry.name() + "/" + name);
    });
    Run(0.6f);
    EXPECT_EQ(Get<Animation2Controller>("Bell")->skeleton->animationName(), "Ring");
    EXPECT_EQ(Get<Animation2Controller>("Gong")->skeleton->animationName(), "Swing");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Ring/Ding", "Swing/Whoosh"));
}

TEST_F(AnimationTables, TheOlderTableAlwaysFollowsShowUpWithIdle) {
    LoadScene(R"(
using: [Pelkor.MiniGame1]
nodes:
  - {name: Bell, SkeletonAnimation: {skeleton: bell}, AnimationController: {skeleton: ., animations: [{name: ShowUp, loop: 1, animation: Appear}, {name: Idle, loop: -1, animation: Rest}]}}
)");
    RunFrames();
    const auto bell = Get<AnimationController>("Bell");
    EXPECT_EQ(bell->skeleton->animationName(), "Appear");
    Run(0.6f);
    EXPECT_EQ(bell->skeleton->animationName(), "Rest");
    // The scene gives no follow-up list, so the change to Idle comes from the controller itself.
    EXPECT_THAT(log.infos, testing::Contains("SetAnimation: Idle"));
}

}
