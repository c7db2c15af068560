/*
 * Drags objects over a table with simulated touches and checks what a miss, an accepted drop and a
 * finished object do. A press takes hold, a move carries, a release decides, and frames must then
 * run before a missed object is home again. The later tests use a sticker copy that is started
 * from a button through a shared instance and returns off stage instead of to a table.
 */
#include "engine/graphics/frame.h"
#include "engine/platform/window.h"
#include "support/toolkit_story_test.h"
#include "support/touching.h"
#include "toolkit/pelkor_objects/placed_objects.h"
#include "toolkit/pelkor_objects/plain_drag_objects.h"
#include "toolkit/pelkor_objects/sticker_controller.h"

namespace {

using namespace Pelkor;
using namespace Testing;

class TableObjects : public ToolkitStoryTest {
protected:
    void SetUp() override {
        // Pear has no position of its own, so its home in the world is its parent's (-3, -2). Code
        // that mixed up local and world coordinates would send it elsewhere, which a parent at the
        // origin would hide.
        LoadScene(R"(
          using: [Pelkor]
          nodes:
            - {name: Camera, position: [0, 0, -10], Camera: {background: "#fff6df"}}
            - name: Table
              position: [-3, -2]
              children:
                - name: Pear
                  SpriteRenderer: {sprite: common/fruits/Pear, sortingOrder: 3}
                  ObjectControllerBase: {scaleToTouch: 1.2}
            - name: Place
              tag: Shadow
              position: [4, 2]
              SpriteRenderer: {sprite: common/fruits/Pear, color: "#000"}
              BoxCollider: {isTrigger: true, touchable: false}
              StickerController: {}
            - {name: Button, Image: {raycastTarget: false}, BttnController: {}}
            - {name: Copy, position: [100, 100], SpriteRenderer: {}, CircleCollider: {}, RigidBody: {type: Kinematic}, SightController: {}})");
        RunFrames();
        pear = Get<ObjectControllerBase>("Pear");
    }

    Ref<ObjectControllerBase> pear;
};

TEST_F(TableObjects, AMissSwimsHomeUnderAMovedParentAndCannotBeCaught) {
    Press(InWorld({-3, -2}));
    MoveTo(InWorld({0, 3}), 0.1f);
    // While held, the object comes forward to z -1 and its sorting order rises by 100, here from 3
    // to 103. Both have to be undone on the way home.
    EXPECT_THAT(pear->node().position(), IsNear(Vec3(0, 3, -1), 0.02f));
    EXPECT_EQ(pear->sRender->sortingOrder, 103);
    EXPECT_FLOAT_EQ(pear->node().localScale().x, 1.2f);

    Release();
    RunFrames();
    EXPECT_TRUE(AudioController::IsSoundPlaying("appear", StreamGroup::FX));
    // Presses the node where it is now, still on its way back. Being caught here would let a new
    // drag start from a half-way place.
    Press(Ref<Node>(pear->node()));
    EXPECT_FALSE(pear->focus);
    Release();

    Run(0.5f);
    EXPECT_THAT(pear->node().position(), IsNear(Vec3(-3, -2, 0)));
    EXPECT_EQ(pear->sRender->sortingOrder, 3);
    Press(InWorld({-3, -2}));
    EXPECT_TRUE(pear->focus);
}

TEST_F(TableObjects, MissesLeaveAnyScaleAsItWas) {
    for (const float scale : {1.f, 0.7f, 1.2f}) {
        pear->node().SetLocalScale(scale);
        // Two misses in a row show a scale that drifts: one that kept its 1.2 touch factor would
        // grow again on the second round. The value 1.2 is also tried because it equals the touch
        // scale itself.
        for (int miss = 0; miss < 2; ++miss) {
            Drag(InWorld({-3, -2}), InWorld({0, 3}));
            Run(0.6f);
            EXPECT_THAT(pear->node().localScale(), IsNear(Vec3(scale)));
        }
    }
}

TEST_F(TableObjects, ADropOnTheAcceptedPlaceFillsItsSilhouette) {
    // The rendered pictures are compared as well as the colour value, and the lambda captures
    // through this window, so it must outlive the calls.
    Engine::Window window({.offscreen = true});
    const auto picture = [&] {
        Engine::DrawList frame;
        Engine::BuildFrame(frame);
        return window.Capture(frame);
    };
    const auto place = Get<Engine::SpriteRenderer>("Place");
    const Engine::Bitmap silhouette = picture();

    // The drop counts as a hit only for the collider assigned here, so it has to be set before the
    // drag.
    pear->otherCollider = Get<Engine::Collider>("Place");
    Drag(InWorld({-3, -2}), InWorld({4, 2}));
    EXPECT_EQ(place->color, (Color{255, 255, 255, 255}));
    EXPECT_THAT(pear->node().position(), IsNear(offStage));
    const Engine::Bitmap filled = picture();
    // The pear is already off stage, so between these two pictures nothing but the colour of the
    // place has changed. Equal pixels mean that 255 in each channel draws the same as
    // Color::white.
    place->color = Color::white;
    EXPECT_TRUE(std::ranges::equal(filled.pixels(), picture().pixels())) << "it is drawn as white";
    EXPECT_FALSE(std::ranges::equal(filled.pixels(), silhouette.pixels()));
}

TEST_F(TableObjects, AFinishedObjectStaysOutOfReach) {
    // Set before the first press, so neither this drag nor the later press may take hold.
    pear->complete = true;
    Drag(InWorld({-3, -2}), InWorld({0, 3}));
    Run(0.6f);
    Press(InWorld({-3, -2}));
    EXPECT_FALSE(pear->focus);
}

TEST_F(TableObjects, AQuaternionBecomesAnAngle) {
    // A quaternion holds half the angle: the sine and cosine of 60 degrees about z make a turn of
    // 120 degrees.
    pear->SetRotate({0, 0, std::sin(glm::radians(60.f)), std::cos(glm::radians(60.f))});
    EXPECT_THAT(pear->node().rotation(), IsNear(Vec3(0, 0, 120)));
}

TEST_F(TableObjects, AStickerCopyThatMissesKeepsItsScale) {
    const auto button = Get<BttnController>("Button");
    const auto copy = SightController::Instance;
    copy->scaleToTouch = 1.2f;
    for (const float scale : {0.7f, 1.f, 1.3f}) {
        copy->node().SetLocalScale(scale);
        Press(InWorld({0, 0}));
        // The second Init must not enlarge the copy again: 0.7 becomes 0.84, not 1.008.
        for (int twice = 0; twice < 2; ++twice) copy->Init(StickersName::Sticker_2, button);
        // A scale up to the touch scale is multiplied by it, so 1 gives 1.2, while the larger 1.3
        // is left as it is.
        EXPECT_FLOAT_EQ(copy->node().localScale().x, scale <= 1.2f ? scale * 1.2f : scale);
        MoveTo(InWorld({0, 3}), 0.1f);
        Release();
        Run(0.6f);
        EXPECT_THAT(copy->node().localScale(), IsNear(Vec3(scale))) << scale;
    }
}

TEST_F(TableObjects, AStickerCopyHidesItsButtonUntilItIsBack) {
    const auto button = Get<BttnController>("Button");
    Press(InWorld({0, 0}));
    SightController::Instance->Init(StickersName::Sticker_2, button);
    // Half a unit is too short a move to hide the button; the longer one to (0, 3) does so by the
    // time of the release.
    MoveTo(InWorld({0.5f, 0}), 0.1f);
    EXPECT_TRUE(button->node().isActive());
    MoveTo(InWorld({0, 3}), 0.1f);
    Release();
    EXPECT_FALSE(button->node().isActive());

    Run(0.6f);
    // The button comes back once the copy has finished its return, and the copy then waits off
    // stage for the next Init.
    EXPECT_TRUE(button->node().isActive());
    EXPECT_THAT(NodeAt("Copy")->position(), IsNear(offStage));
}

}
