/*
 * Tests trigger and collision callbacks and the movement of bodies over time. A Witness on a node
 * records what its callbacks report, and the tests read that list after running frames. Physics
 * advances 50 steps a second against 60 frames, which is why the counts, waits and tolerances
 * differ between the two. LoadTable sets up overlapping triggers, and LoadDrop a body that can
 * fall through a basket onto a floor.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

namespace Yard {

struct Witness : Component, TriggerHandler, CollisionHandler {
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.node().name); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.node().name); }
    void OnCollisionEnter(Collider& other) override { seen.push_back("hit " + other.node().name); }
    void OnTriggerStay(Collider& other) override {
        ++stays;
        // The hook runs after the count and may be empty; tests use it to change the scene from
        // inside a physics callback.
        if (onStay) onStay(other);
    }

    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    int stays = 0;
    std::function<void(Collider&)> onStay;
};

}

namespace {

using Yard::Witness;

class Contact : public Testing::EngineTest {
protected:
    void Load(const std::string& nodes) {
        registry().Add<Witness>();
        // The text is joined directly to "nodes:", so it has to begin with a line break or a space
        // to stay valid YAML.
        LoadScene("using: [Yard]\nnodes:" + nodes);
    }

    // Two frames last 0.033 s and a physics step 0.02 s, so at least one step falls within them; a
    // single frame might have none.
    static void Step() { RunFrames(2); }

    void LoadTable() {
        Load(R"(
  - name: Toy
    RigidBody: {type: Kinematic}
    Witness: {}
    children: [{name: Shape, BoxCollider: {size: 1, isTrigger: true}}, {name: Inner, CircleCollider: {}}]
  - {name: Place, position: [0.9, 0.9], BoxCollider: {size: 1}, Witness: {}}
  - {name: Zone, position: [1.5, 1.5], BoxCollider: {size: 1, isTrigger: true}}
)");
    }

    void LoadDrop() {
        Load(R"(
  - {name: Floor, position: [0, -0.5], BoxCollider: {size: [20, 1]}}
  - {name: Basket, position: [0, 0.5], BoxCollider: {size: [3, 1], isTrigger: true}}
  - name: Candy
    position: [0, 4]
    rotation: 20
    SpriteRenderer: {sprite: common/fruits/Pear}
    PolygonCollider: {}
    RigidBody: {simulated: false}
    Witness: {}
)");
    }
};

TEST_F(Contact, TriggersReportOverlapFromTheStartAndExitOnALeap) {
    LoadTable();
    Run(1);
    EXPECT_THAT(Get<Witness>("Toy")->Take(), ElementsAre("enter Place"));
    // Place and Zone overlap too, but neither has a body, so neither is told.
    EXPECT_THAT(Get<Witness>("Place")->Take(), ElementsAre("enter Shape")) << "scenery does not meet scenery";
    EXPECT_EQ(Get<Witness>("Toy")->stays, 50);

    NodeAt("Toy")->SetPosition(Vec2(100, 100));
    Step();
    EXPECT_THAT(Get<Witness>("Toy")->Take(), ElementsAre("exit Place"));
    EXPECT_EQ(Get<Witness>("Toy")->stays, 50);
}

TEST_F(Contact, EveryWayOfLeavingIsOneExit) {
    const std::function<void()> ways[] = {
        [] { Get<Collider>("Place")->SetEnabled(false); }, [] { Get<Collider>("Shape")->SetEnabled(false); },
        [] { NodeAt("Place")->SetActive(false); },         [] { NodeAt("Place")->DestroyNow(); },
        [] { NodeAt("Toy")->SetLocalScale(0); },           [] { Get<RigidBody>("Toy")->simulated = false; },
    };
    for (const auto& leave : ways)
        for (const bool fromInsideACallback : {false, true}) {
            LoadTable();
            // The entry has to be over before the leaving starts, so that each way yields exactly
            // one enter and one exit.
            Step();
            const auto toy = Get<Witness>("Toy");
            if (fromInsideACallback)
                toy->onStay = [&](Collider&) { leave(); };
            else
                leave();
            Run(0.1f);
            EXPECT_THAT(toy->Take(), ElementsAre("enter Place", "exit Place")) << "way " << &leave - ways;
        }
}

TEST_F(Contact, ABodyFallsComesToRestAndStillGetsStay) {
    LoadDrop();
    const auto body = Get<RigidBody>("Candy");
    const auto candy = Get<Witness>("Candy");
    Run(0.5f);
    EXPECT_EQ(NodeAt("Candy")->position().y, 4);

    // Until now the body was not simulated and hung at y = 4; from here gravity takes it.
    body->simulated = true;
    candy->onStay = [&](Collider& basket) {
        // A body at rest has to keep getting stay callbacks, or this condition would never be met
        // and the Candy would never move to the basket.
        if (body->velocity != Vec2(0)) return;
        body->type = RigidBody::Type::Kinematic;
        Get<Collider>("Candy")->SetEnabled(false);
        NodeAt("Candy")->SetParent(basket.node());
    };
    RunUntil([] { return bool(NodeAt("Candy")->parent()); }, 10);
    EXPECT_THAT(candy->seen, testing::IsSupersetOf({"enter Basket", "hit Floor", "exit Basket"}));

    Get<Collider>("Candy")->SetEnabled(true);
    // The body is Kinematic by now, so it keeps its height at the top of the floor, y = 0, even
    // with the floor gone.
    Get<Collider>("Floor")->SetEnabled(false);
    Run(1);
    EXPECT_NEAR(Get<Collider>("Candy")->bounds().min.y, 0, 0.05f);
}

TEST_F(Contact, ASleeperWakesWhenItsFloorGoes) {
    const std::function<void()> ways[] = {
        [] { Get<Collider>("Floor")->SetEnabled(false); },
        [] { NodeAt("Floor")->SetPosition(Vec2(0, -50)); },
        [] { NodeAt("Candy")->SetPosition(Vec2(30, 2)); },
    };
    for (const auto& remove : ways) {
        LoadDrop();
        Get<RigidBody>("Candy")->simulated = true;
        Run(8);
        // The body must truly be at rest first, or the fall below would prove nothing about
        // waking.
        ASSERT_EQ(Get<RigidBody>("Candy")->velocity, Vec2(0));
        remove();
        Run(1.5f);
        EXPECT_LT(NodeAt("Candy")->position().y, -3) << "way " << &remove - ways;
    }
}

TEST_F(Contact, ASolidBodyMayShrinkThroughNothingAndTurnOver) {
    LoadDrop();
    Get<RigidBody>("Candy")->simulated = true;
    for (int i = 60; i >= -60; --i) {
        // The width goes from 1 through exactly 0 at i = 0 to -1, a mirrored shape. Without the
        // cast the integer division would give 0 for nearly every step.
        NodeAt("Candy")->SetLocalScale(Vec2(static_cast<float>(i) / 60, 1));
        // Position and velocity are reset each frame, so the body stays in the air until the shape
        // has turned over.
        NodeAt("Candy")->SetPosition(Vec2(0, 3));
        Get<RigidBody>("Candy")->velocity = Vec2(0);
        RunFrames();
    }
    Run(5);
    EXPECT_NEAR(Get<Collider>("Candy")->bounds().min.y, 0, 0.05f);
}

TEST_F(Contact, AWeightlessBodyIsLedByItsNodeAndThenFallsSmoothly) {
    Load(" [{name: Seed, RigidBody: {gravityScale: 0}, CircleCollider: {isTrigger: true}}]");
    const auto seed = NodeAt("Seed");
    for (int i = 0; i < 60; ++i) {
        seed->Translate({0.05f, 0, 0});
        RunFrames();
    }
    Run(1);
    // 60 moves of 0.05 make 3, and the second of waiting shows that being moved by hand left the
    // body no speed of its own.
    EXPECT_THAT(seed->position(), IsNear(Vec2(3, 0)));

    Get<RigidBody>("Seed")->gravityScale = 1;
    Run(0.5f);
    for (int i = 0; i < 30; ++i) {
        const float before = seed->position().y;
        RunFrames();
        // With 50 steps to 60 frames, some frames have no step at all. The node must still move by
        // a share of the velocity each frame instead of standing still and then jumping.
        EXPECT_NEAR((seed->position().y - before) * 60, Get<RigidBody>("Seed")->velocity.y, 0.3f);
    }
    // Half a second and 30 frames make one second of fall: 9.8 / 2 = 4.9.
    EXPECT_NEAR(seed->position().y, -4.9f, 0.25f);
}

TEST_F(Contact, AMovedColliderPushesAndABouncyOneBounces) {
    Load(R"(
  - {name: Floor, position: [0, -0.5], BoxCollider: {size: [40, 1]}}
  - {name: Arm, position: [-2, 0.5], children: [{name: Bone, BoxCollider: {size: 1}}]}
  - {name: Crate, position: [0, 0.5], BoxCollider: {size: 1}, RigidBody: {}}
  - {name: Ball, position: [-10, 3], CircleCollider: {material: {bounciness: 0.8}}, RigidBody: {}, Witness: {}}
)");
    Run(2.5f);
    // With a bounciness of 0.8 each hop lasts 0.8 times as long as the one before, and the third
    // landing falls after these 2.5 seconds.
    EXPECT_THAT(Get<Witness>("Ball")->Take(), ElementsAre("hit Floor", "hit Floor"));
    for (int i = 0; i < 120; ++i) {
        NodeAt("Arm")->Translate({0.025f, 0, 0});
        RunFrames();
    }
    // The Arm moves 120 * 0.025 = 3, from -2 to 1. Half the Bone and half the Crate add 1, which
    // puts the Crate at 2. The Bone has no body and moves only through its parent.
    EXPECT_NEAR(NodeAt("Crate")->position().x, 2, 0.15f);
}

}
