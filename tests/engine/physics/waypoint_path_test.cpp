/*
 * Drives a PathFollower along two scene paths and checks its place, direction, arrival signal and
 * log lines. Each test calls Follow, lets engine time pass with Run or RunFrames, and then looks
 * at the follower. The second argument of Follow acts as a speed in units a second, so the
 * expected places are speed times time, measured along the path.
 */
#include "engine/physics/waypoint_path.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using enum PathFollower::Direction;

class Paths : public EngineTest {
protected:
    void SetUp() override {
        // Points are relative to the node: Corner runs through (1, 0), (4, 0) and (4, 1), 4 units
        // in all.
        LoadScene(R"(
nodes:
  - {name: Corner, position: [1, 0], WaypointPath: {points: [[0, 0], [3, 0], [3, 1]], smooth: false}}
  - {name: Arc, WaypointPath: {points: [[-6, 0], [0, 3], [2, 0]]}}
  - {name: Bee, PathFollower: {}}
)");
        bee = Get<PathFollower>("Bee");
    }

    Vec2 place() const { return bee->node().position(); }

    Ref<PathFollower> bee;
};

TEST_F(Paths, PingPongTurnsAtEachEnd) {
    bee->Follow("Corner", 2, PathFollower::Mode::PingPong);
    EXPECT_THAT(place(), IsNear(Vec2(1, 0)));
    Run(1.75f);
    // 1.75 s at speed 2 make 3.5 units: 3 along the first leg, 0.5 up the second. After 3 s it is
    // 6, the whole 4 and 2 back.
    EXPECT_THAT(place(), IsNear(Vec2(4, 0.5f)));
    EXPECT_EQ(bee->direction(), Forward);
    Run(1.25f);
    EXPECT_THAT(place(), IsNear(Vec2(3, 0)));
    EXPECT_EQ(bee->direction(), Backward);
    Run(1.5f);
    EXPECT_EQ(bee->direction(), Forward);
}

TEST_F(Paths, ACurveIsFollowedOnceAtAnEvenSpeed) {
    int arrivals = 0;
    bee->OnArrived.Add(unowned, [&] { ++arrivals; });
    bee->Follow("Arc", 3);
    // 200 frames of 0.05 cover 10 units, short of the 10.3 that straight lines between the points
    // take, so the follower is still moving in the last one.
    for (int i = 0; i < 200; ++i) {
        const Vec2 before = place();
        RunFrames();
        EXPECT_NEAR(glm::distance(before, place()), 0.05f, 0.002f);
    }
    Run(2);
    EXPECT_THAT(place(), IsNear(Vec2(2, 0)));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Paths, ALoggingFollowerSaysWhereItSetsOutTurnsAndArrives) {
    // Empties the log, so that each check sees only what was said since the one before.
    const auto said = [this] { return std::exchange(log.infos, {}); };
    bee->Follow("Corner", 4, PathFollower::Mode::PingPong);
    Run(2);
    EXPECT_THAT(said(), testing::IsEmpty()) << "only when asked";

    bee->logging = true;
    bee->Follow("Corner", 4, PathFollower::Mode::PingPong);
    Run(1.25f);
    EXPECT_THAT(said(), testing::ElementsAre(testing::HasSubstr("Bee sets out along Corner and back"),
                                             testing::HasSubstr("Bee turns at an end of Corner")));
    bee->Follow("Corner", 4);
    Run(2);
    EXPECT_THAT(said(), testing::ElementsAre(testing::HasSubstr("sets out along Corner once"),
                                             testing::HasSubstr("Bee arrives at the end of Corner")));
}

TEST_F(Paths, AnUnknownNameIsAnError) {
    bee->Follow("Nowhere", 1);
    RunFrames();
    EXPECT_FALSE(bee->isFollowing());
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("Nowhere")));
}

}
}
