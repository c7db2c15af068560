#include "support/engine_test.h"
#include "toolkit/clouds_roulettes/auto_scroller.h"

namespace Rockers {

/// Rocks along x, and rests when told.
class Rocker final : public Orbek::AutoScroller {
public:
    Rocker() : AutoScroller(Axis::X) {}
    void Touch() { Rest(); }
};

/// Rocks along y.
class Nodder final : public Orbek::AutoScroller {
public:
    Nodder() : AutoScroller(Axis::Y) {}
};

}

namespace {

class AutoScroller : public Testing::EngineTest {
protected:
    AutoScroller() {
        registry().Add<Rockers::Rocker, Rockers::Nodder>();
        LoadScene(R"(
using: [Rockers]
nodes:
  - {name: One, position: [-2, -1]}
  - {name: Two, position: [3, 4]}
  - {name: Strip, position: [0, 0], Rocker: {_scroller: ., _edgeOne: One, _edgeTwo: Two, _movingSpeed: 1}}
  - {name: Column, position: [0, 0], Nodder: {_scroller: ., _edgeOne: One, _edgeTwo: Two, _movingSpeed: 2}}
)");
        RunFrames();
    }

    static float X() { return NodeAt("Strip")->position().x; }
    static float Y() { return NodeAt("Column")->position().y; }
};

TEST_F(AutoScroller, RestsSevenSecondsThenRocksBetweenTheEdgesOnItsOwnAxis) {
    Run(6.9f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(Y(), 0);
    // Each leg takes its time whatever its length: out to the second edge first, then back to the first, and again.
    Run(0.6f);
    EXPECT_NEAR(X(), 1.5f, 0.1f);
    Run(1);
    EXPECT_NEAR(X(), 0.5f, 0.1f);
    EXPECT_NEAR(Y(), 3, 0.1f);
    Run(1);
    EXPECT_NEAR(X(), 0.5f, 0.1f);
    EXPECT_NEAR(Y(), 2.75f, 0.1f);
    EXPECT_FLOAT_EQ(NodeAt("Strip")->position().y, 0);
    EXPECT_FLOAT_EQ(NodeAt("Column")->position().x, 0);
}

TEST_F(AutoScroller, ATouchStopsItWhereItIsAndEachTouchRestartsTheRest) {
    Run(7.5f);
    Get<Rockers::Rocker>("Strip")->Touch();
    const float stopped = X();
    Run(5);
    Get<Rockers::Rocker>("Strip")->Touch();
    Run(6.9f);
    EXPECT_FLOAT_EQ(X(), stopped);
    // It sets off for the second edge again.
    Run(0.6f);
    EXPECT_GT(X(), stopped);
}

}
