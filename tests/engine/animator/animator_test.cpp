/*
 * Plays clips written as YAML on a small scene and checks what they leave on its nodes. Stage
 * comes first in the tests that use the door: it registers DoorBell, adds the clips, loads the
 * scene and fills door and animator, and then Run moves time on. The last test loads no scene and
 * hands faulty clips to the content check.
 */
#include "engine/animator/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/content_check.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

// Describe publishes Ring by name, which is how the clip event 0.5: Ring reaches it.
struct DoorBell : Component {
    int rings = 0;

    void Ring() { ++rings; }
    void Describe(Fields& field) override { field.Method("Ring", this, &DoorBell::Ring); }
};

namespace {

class Animators : public Testing::EngineTest {
protected:
    void Stage(const std::string& clips) {
        registry().Add<DoorBell>();
        AddContent("door.animator.yaml", clips);
        LoadScene(R"(
nodes:
  - name: Door
    position: [10, 0]
    scale: 2
    Animator: {clips: door}
    DoorBell: {}
    children:
      - {name: Sign, SpriteRenderer: {sprite: cast/pimlo/Hand}, CanvasGroup: {}}
      - {name: Lamp, SpriteRenderer: {}}
      - {name: Leaves, children: [{name: Leaf 1}, {name: Leaf 2}]}
)");
        door = NodeAt("Door");
        animator = door->Get<Animator>();
    }

    Ref<Node> door;
    Ref<Animator> animator;
};

TEST_F(Animators, TheFirstClipLoopsAboutTheNodesOwnPoseWithoutDrifting) {
    Stage("clips: {Sway: {length: 1, loop: true, x: {wave: 1}, stretch: {wave: 1}, Leaves/*.angle: {wave: 8, lag: "
          "0.5}}}");
    // Twenty whole loops and a quarter, where the wave peaks: x is 10 + 1, stretch turns the scale
    // 2 into 2 / 2 and 2 * 2, and the second leaf, half a loop behind, is at the opposite peak.
    Run(20.25f);
    EXPECT_THAT(door->localPosition(), IsNear(Vec2(11, 0)));
    EXPECT_THAT(door->localScale(), IsNear(Vec2(1, 4)));
    EXPECT_NEAR(NodeAt("Leaf 1")->localAngle(), 8, 1e-2);
    EXPECT_NEAR(NodeAt("Leaf 2")->localAngle(), -8, 1e-2);
}

TEST_F(Animators, FieldsAreKeyedAndGoBackWhenTheNextClipLeavesThem) {
    Stage(R"(
clips:
  Show:
    length: 1
    ease: Linear
    next: Idle
    Sign.alpha: [0, 0.5]
    Lamp.alpha: [1, 0]
    Sign:SpriteRenderer.color: ["#000", "#f00"]
    Sign.sprite: {0.5: cast/pimlo/HandOpen}
    Sign.sortingOrder: 3
    Sign.flipX: true
    Leaves.active: {0.25: false}
  Idle: {}
)");
    const auto sign = Get<SpriteRenderer>("Sign");
    RunFrames();
    EXPECT_EQ(sign->sprite->name(), "Hand");
    // With the frame before it this makes 30, half of the clip: alpha is half of 0.5, and the
    // sprite keyed at 0.5 has changed. Lamp has no CanvasGroup, so its alpha is the colour's.
    RunFrames(29);
    EXPECT_NEAR(Get<CanvasGroup>("Sign")->alpha, 0.25f, 1e-3);
    EXPECT_NEAR(Get<SpriteRenderer>("Lamp")->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(sign->color.r, 0.5f, 1e-3);
    EXPECT_EQ(sign->sprite->name(), "HandOpen");
    EXPECT_TRUE(sign->flipX && sign->sortingOrder == 3 && !NodeAt("Leaves")->isActive());

    // Idle keys nothing, so what Show changed goes back, even with one of its targets gone by
    // then.
    NodeAt("Lamp")->DestroyNow();
    Run(1);
    EXPECT_EQ(sign->color, Color::white);
    EXPECT_EQ(sign->sprite->name(), "Hand");
    EXPECT_TRUE(!sign->flipX && sign->sortingOrder == 0 && NodeAt("Leaves")->isActive());
}

TEST_F(Animators, TriggersLeadFromClipToClip) {
    Stage(R"(
start: ~
triggers: {Knock: Open}
clips:
  Open: {length: 0.5, y: 4, triggers: {Knock: Shut, Wind: Shut}, events: {0.5: Ring}}
  Shut: {length: 1, mix: 1, y: 2}
)");
    std::vector<std::string> completed;
    animator->OnComplete.Add(unowned, [&](const std::string& clip) { completed.push_back(clip); });
    animator->SetTrigger("Wind");
    EXPECT_EQ(animator->currentClip(), "");

    animator->SetTrigger("Knock");
    Run(2);
    EXPECT_EQ(door->Get<DoorBell>()->rings, 1);
    // Open's own Knock wins over the one outside the clips. Half a second into the mix of 1, y is
    // midway between 4 and 2, and Shut is not over, so it has not completed.
    animator->SetTrigger("Knock");
    Run(0.5f);
    EXPECT_NEAR(door->localPosition().y, 3, 1e-3);
    EXPECT_THAT(completed, ElementsAre("Open"));

    // No trigger is called Open, so the name is taken as the clip's; Kick is neither, which logs
    // an error and leaves Open current.
    animator->SetTrigger("Open");
    animator->SetTrigger("Kick");
    EXPECT_EQ(animator->currentClip(), "Open");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Kick")));
    EXPECT_EQ(animator->ClipLength("Open"), 0.5f);
    EXPECT_EQ(animator->ClipLength("Kick"), std::nullopt);
}

TEST_F(Animators, DisabledItWritesNothingAndThenGoesOnFromWhatItFinds) {
    Stage("clips: {Grow: {length: 1, ease: Linear, scale: [1, 2]}}");
    Run(0.25f);
    animator->SetEnabled(false);
    door->SetLocalScale(10);
    Run(1);
    EXPECT_THAT(door->localScale(), IsNear(Vec2(10)));

    animator->SetEnabled(true);
    // The clip's time stood still while disabled, so this ends at 0.5, a factor of 1.5 on the 10
    // it found.
    Run(0.25f);
    EXPECT_THAT(door->localScale(), IsNear(Vec2(15)));

    door->SetActive(false);
    door->SetActive(true);
    // Reactivating starts the clip over from the same 10, not from 15: 10 * 1.1.
    Run(0.1f);
    EXPECT_THAT(door->localScale(), IsNear(Vec2(11)));
}

TEST_F(Animators, OnlyRealTimeRunsInAPause) {
    Stage("clips: {Rise: {length: 1, ease: Linear, y: [0, 1]}}");
    Time::SetScale(0);
    Run(0.5f);
    animator->clock = Clock::Real;
    // Had the paused half second counted, y would be 0.75.
    Run(0.25f);
    EXPECT_NEAR(door->localPosition().y, 0.25f, 1e-3);
}

TEST_F(Animators, FaultsFailTheContentCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {"Roof.x: 1", "Roof"}, {"glow: 1", "glow"}, {"next: Fall", "Fall"}, {"events: {0: Bark}", "Bark"}};
    for (const auto& each : cases) {
        const std::string name = fmt::format("bad{}", &each - cases);
        AddContent(name + ".animator.yaml", fmt::format("clips: {{A: {{{}}}}}", each.first));
        AddContent(name + ".template.yaml", fmt::format("Animator: {{clips: {}}}", name));
    }
    const auto faults = CheckContent();
    for (const auto& each : cases)
        EXPECT_THAT(faults,
                    Contains(AllOf(HasSubstr(fmt::format("content/bad{}", &each - cases)), HasSubstr(each.second))));
}

}
