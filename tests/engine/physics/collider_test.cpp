/*
 * Tests collider geometry and ray queries without running any frames. Scenes are loaded from text,
 * then points, areas, bounds and rays are compared with values worked out by hand. Because no time
 * passes, changes to a sprite or a flip must show in the collider at the next question.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

using Colliders = EngineTest;

float AreaOf(std::span<const Vec2> ring) {
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The modulo joins the last corner to the first to close the ring. Signed terms are summed
        // and made positive at the end, so the corners may run either way round.
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return std::abs(area);
}

TEST_F(Colliders, ShapesFollowPoseScaleAndOffset) {
    LoadScene(R"(
nodes:
  - {name: Box, position: [10, 0], rotation: 90, scale: [2, 1], BoxCollider: {size: [2, 1], offset: [1, 0]}}
  - {name: Ball, scale: [1, -3], CircleCollider: {radius: 1}}
  - name: Cup
    position: [0, 10]
    PolygonCollider: {points: [[-2, 0], [-2, 2], [-1, 2], [-1, 1], [1, 1], [1, 2], [2, 2], [2, 0]]}
)");
    // The Box is 4 by 1 after scaling, offset by 2 and turned upright, so it spans x 9.5 to 10.5
    // and y 0 to 4. The Ball takes the larger scale without its sign, for a radius of 3; (2.2,
    // 2.2) is 3.11 away. The Cup is hollow, so its gap must stay outside.
    const std::tuple<const char*, Vec2, bool> cases[] = {
        {"Box", {10.4f, 3.9f}, true}, {"Box", {10.6f, 2}, false},    {"Box", {10, -0.1f}, false},
        {"Ball", {2.9f, 0}, true},    {"Ball", {2.2f, 2.2f}, false}, {"Cup", {1.5f, 11.5f}, true},
        {"Cup", {0, 10.5f}, true},    {"Cup", {0, 11.5f}, false},
    };
    for (const auto& [name, point, inside] : cases)
        EXPECT_EQ(Get<Collider>(name)->Contains(point), inside) << name << " " << testing::PrintToString(point);
    EXPECT_THAT(Get<Collider>("Box")->bounds().size(), IsNear(Vec2(1, 4)));
}

TEST_F(Colliders, APolygonCoversTheOutlineOfWhateverIsShown) {
    LoadScene("nodes: [{name: Fruit, scale: 2, SpriteRenderer: {}, PolygonCollider: {}}]");
    const auto shown = Get<SpriteRenderer>("Fruit");
    const auto collider = Get<Collider>("Fruit");
    EXPECT_TRUE(collider->pieces().empty());

    for (const std::string name : {"Cherry", "Pear", "Raspberry", "Currant", "Barberry"}) {
        shown->sprite = Resources::Load<Sprite>("common/fruits/" + name);
        float drawn = 0, covered = 0;
        for (const auto& island : shown->sprite->outline()) drawn += AreaOf(island);
        for (const Convex& piece : collider->pieces()) covered += AreaOf(piece.corners());
        // Without this, an empty outline and a collider with no pieces would agree at zero and
        // pass the next check.
        EXPECT_GT(drawn, 0.1f) << name;
        // A scale of 2 in both directions makes the area 4 times as large. Gaps or overlaps
        // between the convex pieces would spoil the sum.
        EXPECT_NEAR(covered, 4 * drawn, 0.01f) << name;
    }

    const Rect unflipped = collider->bounds();
    shown->flipY = true;
    EXPECT_FLOAT_EQ(collider->bounds().max.y, -unflipped.min.y);
}

TEST_F(Colliders, QueriesKeepToTheirLayersAndFindTheNearest) {
    LoadScene(R"(
nodes:
  - {name: Far, layer: Touchable, position: [6, 0], CircleCollider: {radius: 1}}
  - {name: Near, position: [3, 0], BoxCollider: {size: 2, isTrigger: true}}
)");
    // The direction is not of unit length, yet the hit lies at x = 2, the near edge of the box,
    // which is found although it is a trigger.
    const RayHit hit = Physics::Raycast({0, 0}, {2, 0}, 20);
    EXPECT_EQ(hit.collider, Get<Collider>("Near"));
    EXPECT_THAT(hit.point, IsNear(Vec2(2, 0)));
    // The layer filter looks past Near, so the ray meets Far at 6 - 1 = 5.
    EXPECT_NEAR(Physics::Raycast({0, 0}, {1, 0}, 20, {"Touchable"}).distance, 5, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 1.9f));

    // A ray without direction asks what covers its starting point. The second such query lies
    // inside Near, whose layer is not asked for.
    EXPECT_EQ(Physics::Raycast({6, 0}, {0, 0}, 20, {"Touchable"}).collider, Get<Collider>("Far"));
    EXPECT_FALSE(Physics::Raycast({3, 0}, {0, 0}, 20, {"Touchable"}));
}

}
}
