/*
 * Movers carry a node along Bezier curves, and these tests check their timing, end points and
 * source of curves. A mover is given curves and a speed, then MoveByCurve starts the flight and
 * calls back when the last curve ends. Story entries record those callbacks, so a duplicate shows
 * up as an extra entry.
 */
#include "support/toolkit_story_test.h"
#include "toolkit/curves/bazier_movers.h"

namespace {

using namespace Orbek;
using testing::ElementsAre;
using Testing::IsNear;

class Curves : public Testing::ToolkitStoryTest {
protected:
    /// A quadratic curve along which x is `from` + t.
    static Curve4 Line(float from) { return {{from, 0, 0}, {from + 0.5f, 0, 0}, {from + 1, 0, 0}}; }

    Ref<Node> fruit = Node::Create("Fruit");
    Ref<BazierCurveQuadraticController> mover = fruit->Add<BazierCurveQuadraticController>();
};

// Speed is in curves per second: three curves at speed 2 take 3 / 2 = 1.5 seconds. The extra
// second would expose a second callback.
TEST_F(Curves, AChainTakesTheSameTimeForEachCurveAndCallsBackOnce) {
    mover->SetCurves({Line(5), Line(20), Line(30)});
    mover->SetSpeed(2);
    mover->MoveByCurve(Note("landed"));
    EXPECT_EQ(fruit->position().x, 5);
    EXPECT_NEAR(TimeToNext(), 1.5f, 0.06f);
    Run(1);
    EXPECT_THAT(story, ElementsAre("landed"));

    // With no curves there is nothing to wait for, so the callback runs inside MoveByCurve.
    mover->SetCurves({});
    mover->MoveByCurve(Note("at once"));
    EXPECT_EQ(story.back(), "at once");
}

TEST_F(Curves, LongStepsSkipTheEndOfACurve) {
    mover->SetCurves({Line(0), Line(10)});
    // This makes t grow by 0.3 a tick. After 0.9 the next step passes 1, so the mover goes
    // straight to x = 10, the start of the second curve, without showing x = 1 or carrying over
    // the excess.
    mover->SetSpeed(0.3f * Time::ticksPerSecond);
    mover->MoveByCurve();
    for (const float x : {0.f, 0.3f, 0.6f, 0.9f, 10.f}) {
        EXPECT_NEAR(fruit->position().x, x, 1e-4f);
        RunFrames();
    }
}

TEST_F(Curves, AFlightFollowsItsTargetAndOutlivesIt) {
    const Ref<Node> basket = Node::Create("Basket");
    mover->SetCurves({Curve3Last({0, 0, 0}, {0, 3, 0}, basket)});
    mover->MoveByCurve(Note("landed"));
    Run(0.3f);
    basket->SetPosition(Vec2(4, -1));
    Run(0.3f);
    // The flight must finish at the basket's last known place, (4, -1), after the node itself is
    // gone.
    basket->DestroyNow();
    TimeToNext();
    EXPECT_THAT(fruit->position(), IsNear(Vec2(4, -1), 0.25f));
}

TEST_F(Curves, TheScenesCubicCurvesWinOverThoseSetInCode) {
    LoadScene(R"(
        using: [Orbek]
        nodes:
          - name: Rider
            BazierCurveCubicController: {curves: [Way], speed: 1}
          - name: Way
            Curve: {p0: A, p1: B, p2: C, p3: D}
            children: [{name: A}, {name: B, position: [0, 8]}, {name: C, position: [8, 8]}, {name: D, position: [16, 0]}])");
    const auto rider = Get<BazierCurveCubicController>("Rider");
    rider->SetCurves({Line(50)});
    rider->MoveByCurve();
    Run(0.5f);
    // At t = 0.5 the points weigh 1, 3, 3 and 1 eighths: x = (3 * 8 + 16) / 8 = 5 and y = (3 * 8 +
    // 3 * 8) / 8 = 6. The line from 50 set in code has no effect.
    EXPECT_THAT(rider->node().position(), IsNear(Vec2(5, 6)));
}

TEST_F(Curves, ThePoolLendsTheOldestAndDropsOnlyIdleMovers) {
    const auto pool = Node::Create("Pool")->Add<BazierCurvesPool>();
    pool->speed = 3;
    const auto first = pool->GetBazierCurveQuadraticController();
    const auto second = pool->GetBazierCurveQuadraticController();
    first->SetSpeed(9);
    pool->ReturnToPool(first);
    pool->ReturnToPool(second);
    EXPECT_EQ(pool->GetBazierCurveQuadraticController(), first);
    // Lending sets the speed again from the pool, which wipes out the 9.
    EXPECT_EQ(first->GetSpeed(), 3);

    pool->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

}
