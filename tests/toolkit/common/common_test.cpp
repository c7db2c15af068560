/*
 * These tests drive the shared toolkit pieces through the public calls and small scenes written as
 * text. Most follow one pattern: build nodes or load a scene, let simulated time pass with Run or
 * RunFrames, then compare positions, scales or counters with worked values. The scene tests depend
 * on the fixture having registered Preparer, since their text refers to component types by name.
 * Several tests repeat a call on purpose, because what must not happen a second time is the point
 * of the check.
 */
#include "support/toolkit_test.h"
#include "toolkit/common/fruits_types.h"
#include "toolkit/common/particles_pool.h"
#include "toolkit/common/player_activity.h"
#include "toolkit/common/q_virtual.h"
#include "toolkit/common/ready_gate.h"
#include "toolkit/common/specific_area_square.h"
#include "toolkit/common/transform_pulsation_effect.h"
#include "toolkit/common/utils.h"

// A trigger that reports only when a test tells it to, so the order and number of reports are
// under the test's control.
struct Preparer final : Engine::Component, Orbek::ITrigger {
    void Report() { Ready(*this); }
};

namespace {

using namespace Orbek;
using testing::FloatNear, testing::IsEmpty, testing::Pointwise, testing::UnorderedElementsAreArray;
using Testing::IsNear;

class ToolkitCommon : public Testing::ToolkitTest {
protected:
    // Registration comes before any LoadScene, so that scene text can name Preparer as a
    // component.
    ToolkitCommon() { registry().Add<Preparer>(); }

    static Tween Slide() { return Tween::MoveX(Node::Create("Slider"), 10, 1); }
};

// Four tweens cover the cases: one queued without a group, one in each of groups 1 and 2, and one
// never queued. KillQueueT(1) must end only the second of these, and KillAll reaches just the
// queued ones.
TEST_F(ToolkitCommon, GroupsAreKilledOneByOneOrAllTogether) {
    const Tween general = QVirtual::AddToQueue(Slide());
    const Tween first = QVirtual::AddToQueueT(1, Slide());
    const Tween second = QVirtual::AddToQueueT(2, Slide());
    const Tween unregistered = Slide();

    QVirtual::KillQueueT(1);
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(general.isActive() && second.isActive());

    QVirtual::KillAll();
    EXPECT_FALSE(general.isActive() || second.isActive());
    EXPECT_TRUE(unregistered.isActive());
}

TEST_F(ToolkitCommon, KillingWithCompletionReachesTheEndAndRunsOnlyOnKill) {
    const Ref<Node> node = Node::Create("Slider");
    std::string calls;
    const Action onKill(Engine::unowned, [&] { calls += "killed "; });
    // The tween has its own completion callback so that the test can show it stays silent even
    // when the kill forces the tween to its end.
    const Tween tween = QVirtual::DoMove(node, {4, 0, 0}, 1).OnComplete(Engine::unowned, [&] { calls += "own "; });
    Run(0.2f);

    QVirtual::KillTween(tween, true, onKill);
    // The tween is already dead here, so this call must not run onKill again; "killed " appearing
    // once proves it.
    QVirtual::KillTween(tween, false, onKill);
    EXPECT_EQ(node->position().x, 4);
    EXPECT_EQ(calls, "killed ");
}

TEST_F(ToolkitCommon, TheLimitedSignalComesEveryTwoSeconds) {
    std::vector<float> times;
    const Engine::Object listener;
    PlayerActivity::PlayerActive.Add(&listener, [&] { times.push_back(Time::now()); });
    // The limit is asked for on every frame, yet signals come only at about 0, 2 and 4 seconds.
    // Stopping at 5 keeps the one due at 6 out of the list.
    while (Time::now() < 5) {
        RunFrames();
        PlayerActivity::OnPlayerActiveLimit();
    }
    EXPECT_THAT(times, Pointwise(FloatNear(0.06f), {0.f, 2.f, 4.f}));
}

// The gate waits for A, B and the Preparer on C, where "C:Preparer" picks one of the two
// components on that node. Area is listed too but never reports, and must not hold up the gate or
// the group.
TEST_F(ToolkitCommon, TheGateOpensOnceAfterEveryTriggerHasReported) {
    LoadScene(R"(
        nodes:
          - {name: Gate, Orbek.GameHandler: {_triggers: [A, B, Area, "C:Preparer"]}}
          - {name: Group, Orbek.PrefabsGroup: {_checkLoading: true, _prefabs: [A, Area, B]}}
          - {name: A, Preparer: {}}
          - {name: B, Preparer: {}}
          - {name: C, Orbek.SpecificAreaSquare: {}, Preparer: {}}
          - {name: Area, Orbek.SpecificAreaSquare: {}})");
    int opened = 0, loaded = 0;
    const Engine::Object listener;
    GameHandler::GameReady.Add(&listener, [&] { ++opened; });
    Get<PrefabsGroup>("Group")->PrefabsLoaded.Add(Engine::unowned, [&] { ++loaded; });

    // A reports twice and counts once. With B that completes the group, while the gate still lacks
    // C.
    for (const char* name : {"A", "A", "B"}) Get<Preparer>(name)->Report();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(opened, 0);
    for (const char* name : {"C", "C"}) Get<Preparer>(name)->Report();
    EXPECT_EQ(opened, 1);
}

TEST_F(ToolkitCommon, RandomChoicesLeaveOutWhatTheyShould) {
    enum class Only { One };
    // The enum has a single value and that value is excluded, so nothing is left to choose.
    EXPECT_EQ(Utils::GetRandomEnum(Only::One, 5), std::nullopt);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(Utils::GetRandomEnum(FruitsTypes::Currant, 0).value(), FruitsTypes::Currant);

    const std::vector numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto shuffled = Utils::Shuffle(numbers);
    EXPECT_THAT(shuffled.ToList(), UnorderedElementsAreArray(numbers));
    // Each ToList call draws a fresh order. With nine numbers and equally likely orders, two calls
    // agree by chance once in 362,880.
    EXPECT_NE(shuffled.ToList(), shuffled.ToList());
}

TEST_F(ToolkitCommon, APulseIsNotStartedOnTopOfAnother) {
    const Ref<Node> node = Node::Create("Pear");
    const Tween pulse = Utils::ScaleEffect(node, 2);
    Run(0.1f);
    EXPECT_GT(node->localScale().x, 1.2f);
    // While a pulse runs, a second request hands back the running tween. Only after the scale has
    // returned to 1, at 0.65 seconds, does a request make a new one.
    EXPECT_EQ(Utils::ScaleEffect(node, 2), pulse);
    Run(0.55f);
    EXPECT_THAT(node->localScale(), IsNear(Vec3(1)));
    EXPECT_NE(Utils::ScaleEffect(node, 2), pulse);
}

// Scaling multiplies both sides by one factor, 1.0625 for Wide and 0.9375 for Tall, so the
// proportions stay. For Plain, areaSize is measured from the centre to the edges: at (1, 1) with
// [2, 1] it spans x from -1 to 3 and y from 0 to 2, which puts (3, 1) on the border.
TEST_F(ToolkitCommon, AnAreaFollowsTheCameraAndExcludesItsBorder) {
    LoadScene(R"(
        nodes:
          - {name: Camera, Camera: {size: 4}}
          - {name: Wide, Orbek.SpecificAreaSquare: {areaSize: [4, 1], scaleOnStart: true}}
          - {name: Tall, Orbek.SpecificAreaSquare: {areaSize: [1, 4], scaleOnStart: true}}
          - {name: Plain, position: [1, 1], Orbek.SpecificAreaSquare: {areaSize: [2, 1]}})");
    RunFrames();
    EXPECT_THAT(Get<SpecificAreaSquare>("Wide")->areaSize, IsNear(Vec2(4.25f, 1.0625f)));
    EXPECT_THAT(Get<SpecificAreaSquare>("Tall")->areaSize, IsNear(Vec2(0.9375f, 3.75f)));
    EXPECT_TRUE(Get<SpecificAreaSquare>("Plain")->IsPointIn({2.9f, 0.1f}));
    EXPECT_FALSE(Get<SpecificAreaSquare>("Plain")->IsPointIn({3, 1}));
}

TEST_F(ToolkitCommon, TheParticlesPoolGrowsOnlyWhenEmpty) {
    AddContent("Spark.template.yaml", "ParticleSystem: {effect: common/particles/StarBurst}");
    LoadScene("nodes: [{name: Pool, Orbek.ParticlesPool: {particleSystemPrefab: {template: Spark}}}]");
    const auto pool = Get<ParticlesPool>("Pool");
    const auto first = pool->GetFromPool();
    first->Play();
    pool->ReturnToPool(first);
    EXPECT_FALSE(first->isEmitting());
    // Returned systems go to the back of the line, so the other one comes first and the returned
    // one next. Both are then out, still as two children, and the following request has to create
    // a third.
    EXPECT_NE(pool->GetFromPool(), first);
    EXPECT_EQ(pool->GetFromPool(), first);
    EXPECT_EQ(pool->node().childCount(), 2);
    pool->GetFromPool();
    EXPECT_EQ(pool->node().childCount(), 3);
}

TEST_F(ToolkitCommon, PulsationRecursUntilItsComponentIsGone) {
    LoadScene(R"(
        nodes:
          - {name: Once, Orbek.TransformPulsationEffect: {}}
          - {name: Often, Orbek.TransformPulsationEffect: {delayRangeMin: 1, delayRangeMax: 1}})");
    Run(0.2f);
    EXPECT_NEAR(NodeAt("Once")->localScale().x, 0.94f, 0.01f);
    // By 2.6 seconds the default effect is at rest at exactly 1, while the one with a delay of 1
    // is in a later pulse.
    Run(2.4f);
    EXPECT_EQ(NodeAt("Once")->localScale().x, 1);
    EXPECT_NEAR(NodeAt("Often")->localScale().x, 1.06f, 0.02f);

    Get<TransformPulsationEffect>("Often")->DestroyNow();
    RunFrames();
    // An empty list shows that destroying the component also ended its tween.
    EXPECT_THAT(Tween::All(), IsEmpty());
}

}
