/*
 * Drives small scenes through the engine frame by frame and compares what their components did, in
 * order, with a list of expected lines. A test component writes a line such as "a create" from its
 * callbacks into one shared list, and draining that list between steps leaves just what is new
 * since the last look. Updates, fixed steps and bell rings are counted instead of told. Frames run
 * at 60 and fixed steps at 50 to the second. The last tests check how node poses combine under a
 * parent.
 */
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

namespace {

std::vector<std::string> story;
Event<> bell;

// Hands the lines over and leaves the list empty, so a bare call also serves to discard what the
// setting up has told.
std::vector<std::string> Told() {
    return std::exchange(story, {});
}

/// Tells of its life, and does something odd at the moment that its `quirk` names.
class Probe : public Component {
public:
    // Lets a scene file set the quirk. It is filled in before OnCreate runs, which is why OnCreate
    // can already act on it.
    void Describe(Fields& field) override { field("quirk", quirk); }
    int updates = 0, fixedSteps = 0, rings = 0;

private:
    void Tell(const std::string& what) { story.push_back(node().name + ' ' + what); }

    void OnCreate() override {
        Tell("create");
        if (quirk == "sleep") node().SetActive(false);
        if (quirk == "quit") Destroy();
        if (quirk == "throw") throw std::runtime_error("spilt");
    }
    void OnEnable() override {
        Tell("enable");
        // Disabling ends the listening, so it has to begin again here; a second enable does not
        // leave two listeners.
        Listen(bell, [this] { ++rings; });
    }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override {
        ++updates;
        if (quirk == "leave") World::Load("Other");
    }
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    std::string quirk;
};

class Lifecycle : public Testing::EngineTest {
    void SetUp() override {
        registry().Add<Probe>();
        AddContent("Other.scene.yaml", "nodes: [{name: other, Probe: {}}]");
    }
};

TEST_F(Lifecycle, FollowsTheFileAndWaitsForActivation) {
    LoadScene(R"(nodes:
      - {name: a, Probe: {}, children: [{name: b, Probe: {}}]}
      - {name: off, active: false, children: [{name: c, Probe: {}}]})");
    // A parent comes before its child. Nothing is heard of c, whose own node is active but whose
    // parent is not, and OnStart waits for the first frame.
    EXPECT_THAT(Told(), ElementsAre("a create", "a enable", "b create", "b enable"));
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("a start", "b start"));

    NodeAt("off")->SetActive(true);
    NodeAt("a")->SetActive(false);
    EXPECT_THAT(Told(), ElementsAre("c create", "c enable", "a disable", "b disable"));

    // b fell silent with its parent a, and wakes as soon as it hangs under an active node, before
    // a frame runs. It has started once, so it gets no second start. It updates in both frames, a
    // just in the first.
    NodeAt("b")->SetParent(NodeAt("off"));
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("b enable", "c start"));
    EXPECT_EQ(Get<Probe>("a")->updates, 1);
    EXPECT_EQ(Get<Probe>("b")->updates, 2);
}

TEST_F(Lifecycle, ACreateThatBowsOutGetsNoEnableAndOneThatThrowsIsLogged) {
    LoadScene(R"(nodes:
      - {name: a, Probe: {quirk: sleep}}
      - {name: b, Probe: {quirk: quit}}
      - {name: c, Probe: {quirk: throw}})");
    RunFrames();
    // a has put itself to sleep and gets no enable. b leaves at the frame's end, after c's start,
    // and with no disable since it was never enabled. The exception costs c nothing but a line in
    // the log.
    EXPECT_THAT(Told(), ElementsAre("a create", "b create", "c create", "c enable", "c start", "b destroy"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Probe on c: runtime_error: spilt")));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEndOrItsDelay) {
    LoadScene("nodes: [{name: a, Probe: {}, children: [{name: b, Probe: {}}]}, {name: late}]");
    RunFrames();
    Told();
    const Ref<Probe> inner = Get<Probe>("b");
    const Ref<Node> late = NodeAt("late");
    NodeAt("a")->Destroy();
    late->Destroy(0.5f);
    EXPECT_TRUE(inner);

    RunFrames(29);
    // The whole branch is disabled before its first node is destroyed, so a component can still
    // reach the others in its OnDisable.
    EXPECT_THAT(Told(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(late);
    // Half a second is 30 frames: after 29 the node still stands, and this one takes it.
    RunFrames();
    EXPECT_FALSE(late);
}

TEST_F(Lifecycle, ListeningLastsUntilDisabled) {
    const Ref<Probe> probe = Node::Create("a")->Add<Probe>();
    bell();
    probe->SetEnabled(false);
    bell();
    probe->SetEnabled(true);
    bell();
    // The first and the third ring count. The first is heard without a frame, as adding a
    // component to an active node enables it at once.
    EXPECT_EQ(probe->rings, 2);
}

TEST_F(Lifecycle, APauseStopsFixedStepsButNotUpdates) {
    const Ref<Probe> probe = Node::Create("a")->Add<Probe>();
    Run(1);
    Time::SetScale(0);
    Run(1);
    // One second of fixed steps at 50, against two seconds of updates at 60.
    EXPECT_EQ(probe->fixedSteps, 50);
    EXPECT_EQ(probe->updates, 120);
}

TEST_F(Lifecycle, TheOldSceneGoesFirstEvenFromInsideItsOwnUpdate) {
    LoadScene("nodes: [{name: a, Probe: {quirk: leave}}, {name: kept}]");
    NodeAt("kept")->KeepAcrossScenes();
    Told();
    RunFrames();
    // All this happens within one frame: the load asked for in OnUpdate lets the old scene go,
    // then creates the new one and even starts it.
    EXPECT_THAT(Told(),
                ElementsAre("a start", "a disable", "a destroy", "other create", "other enable", "other start"));
    EXPECT_TRUE(World::FindNode("kept"));
}

TEST_F(Lifecycle, AnAsynchronousLoadStandsAtNineTenthsBeforeAnythingIsCreated) {
    EXPECT_EQ(World::LoadAsync("Nowhere"), nullptr);
    const auto load = World::LoadAsync("other");
    RunFrames();
    // The scene is read but not yet created. Holding back activation keeps it there for a further
    // second, and one frame after the release is enough to finish.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    load->allowActivation = false;
    Run(1);
    EXPECT_TRUE(Told().empty());

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(World::activeScene().name(), "Other");
}

TEST_F(Lifecycle, AdditiveScenesComeAndGo) {
    LoadScene("nodes: [{name: a}]");
    World::OnSceneUnloaded.Add(this, [](const Scene& scene) { story.push_back(scene.name() + " unloaded"); });
    World::OnActiveSceneChanged.Add(this, [](Scene& scene) { story.push_back(scene.name() + " active"); });
    World::SetActiveScene(*World::Load("Other", LoadMode::Additive));
    // New nodes go into the active scene, so the guest belongs to "Other" and must vanish with it.
    const Ref<Node> guest = Node::Create("guest");
    World::UnloadAsync("Other");
    World::UnloadAsync("Nowhere");
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("other create", "other enable", "Other active", "other disable", "other destroy",
                                    "Other unloaded", "Test active"));
    EXPECT_FALSE(guest);
    EXPECT_TRUE(World::FindNode("a"));
}

using Pose = Testing::EngineTest;

TEST_F(Pose, ReparentingKeepsTheWorldPoseUnderAnyParent) {
    // The awkward parents: one flat in z, whose scale has no plain inverse, one mirrored, and one
    // turned to show its back.
    for (const char* parent : {"position: [3, 1], rotation: 30, scale: [2, 2, 0]", "rotation: -70, scale: [-2, 2]",
                               "rotation: [0, 180, 20]"}) {
        SCOPED_TRACE(parent);
        LoadScene(fmt::format("nodes: [{{name: parent, {}}}, {{name: a, position: [1, 2, 3], rotation: 45}}]", parent));
        const Ref<Node> node = NodeAt("a");
        const Vec3 corner = node->ToWorld({1, 2, 0});

        node->SetParent(NodeAt("parent"));
        EXPECT_THAT(node->ToWorld({1, 2, 0}), IsNear(corner));
        EXPECT_THAT(node->ToLocal(corner), IsNear(Vec3(1, 2, 0)));
        node->SetParent(nullptr);
        EXPECT_THAT(node->ToWorld({1, 2, 0}), IsNear(corner));
    }
}

TEST_F(Pose, ATiltForeshortensAndChildrenFollowTheirParent) {
    LoadScene("nodes: [{name: card, rotation: [0, 60, 0], children: [{name: edge, position: [2, 1]}]}]");
    // cos 60° is 0.5, so the x of 2 shrinks to 1 while y stays 1.
    EXPECT_THAT(NodeAt("edge")->position(), IsNear(Vec2(1, 1)));
    NodeAt("card")->SetPosition(Vec2(5, 0));
    EXPECT_THAT(NodeAt("edge")->position(), IsNear(Vec2(6, 1)));
}

}
