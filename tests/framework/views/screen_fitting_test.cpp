/*
 * Checks how the camera, scene nodes and UI anchors adapt to the size, safe area and orientation
 * of the screen. The tests set the simulated screen, load a small scene, run frames so that the
 * components can act, and compare positions with values worked out by hand. Screen settings come
 * before the scene wherever a component applies them on loading.
 */
#include "framework/views/alignment.h"
#include "framework/views/get_screen.h"
#include "framework/views/orientation_monitor.h"
#include "framework/views/safe_area_container.h"
#include "framework/views/smart_aspect_ratio.h"
#include "support/framework_test.h"

using namespace Testing;
using namespace Zelk;
using Engine::Screen;

namespace {

using ScreenFitting = FrameworkTest;

TEST_F(ScreenFitting, TheCameraSizeFollowsTheShapeOfTheScreen) {
    struct Case {
        int width, height;
        float factor;
    };
    for (const Case each : {Case{1920, 1080, 1},
                            {2400, 1080, 0.889f},
                            {2160, 1080, 0.941f},
                            {2048, 1080, 1},
                            {1280, 800, 1.111f},
                            {1024, 768, 1.143f},
                            {1280, 1024, 1},
                            {1080, 2400, 1.111f},
                            {1080, 1920, 1}}) {
        Screen::SetSize(each.width, each.height);
        LoadScene("nodes: [{name: Eye, Camera: {size: 5}, Zelk.SmartAspectRatio: {}}]");
        RunFrames();
        // A camera of size 5 sees 10 units of height, so this quotient is the applied factor: at
        // 2400x1080 the view is 8.89 units high. 2048x1080 still keeps factor 1, while 2160x1080
        // no longer does.
        EXPECT_NEAR(GetScreen::height() / 10, each.factor, 0.001f) << each.width << 'x' << each.height;
        // The component is gone once it has done its work.
        EXPECT_FALSE(Get<SmartAspectRatio>("Eye"));
    }
}

TEST_F(ScreenFitting, NodesArePinnedToTheViewOrItsSafePart) {
    Screen::SetSize(2000, 1000);
    Screen::SetSafeInsets({.left = 200});
    LoadScene(R"(
using: [Zelk, Zelk.Utility]
nodes:
- {name: Eye, position: [1, 2, -10], Camera: {size: 5, isMain: false}}
- {name: Right, position: [0, 3, 4], Alignment: {hAlign: right, xOffset: -1}}
- {name: Half, Alignment: {relative: true, xOffset: 0.5, yOffset: -1}}
- {name: Safe, SafeAreaAlignment: {hAlign: left, vAlign: top, xOffset: 1}}
- {name: Whole, SafeAreaAlignment: {hAlign: left, vAlign: bottom, relativeSafeArea: false, awakeApply: false}})");
    RunFrames();
    // The view is 20 by 10 units around (1, 2), so x runs from -9 to 11 and y from -3 to 7.
    // "Right" gets 11 - 1 = 10 and keeps its y and z. Relative offsets count in half views: 1 +
    // 0.5 * 10 = 6. The inset of 200 pixels is 2 units, so "Safe" is at -9 + 2 + 1 = -6.
    EXPECT_THAT(NodeAt("Right")->position(), IsNear(Vec3(10, 3, 4)));
    EXPECT_THAT(NodeAt("Half")->position(), IsNear(Vec2(6, -3)));
    EXPECT_THAT(NodeAt("Safe")->position(), IsNear(Vec2(-6, 7)));
    EXPECT_THAT(NodeAt("Whole")->position(), IsNear(Vec2(-9, -3)));

    const auto right = Get<Alignment>("Right");
    // Turns the present position back into relative offsets: (10 - 1) / 10 = 0.9 and (3 - 2) / 5 =
    // 0.2.
    right->GetRelativePosition();
    EXPECT_THAT(Vec2(right->xOffset, right->yOffset), IsNear(Vec2(0.9f, 0.2f)));
}

TEST_F(ScreenFitting, AnchorsFollowANotchThatChanges) {
    Screen::SetSize(2000, 1000);
    LoadScene("nodes: [{name: Safe, RectTransform: {}, Zelk.Utility.SafeAreaContainer: {ignoreY: true}}]");
    const auto rect = Get<Engine::RectTransform>("Safe");
    EXPECT_EQ(rect->anchorMin(), Vec2(0));

    Screen::SetSafeInsets({.left = 200, .right = 100, .top = 50});
    RunFrames();
    // 200 / 2000 = 0.1 and 1 - 100 / 2000 = 0.95. The top inset has no effect because of ignoreY.
    EXPECT_THAT(rect->anchorMin(), IsNear(Vec2(0.1f, 0)));
    EXPECT_THAT(rect->anchorMax(), IsNear(Vec2(0.95f, 1)));
}

TEST_F(ScreenFitting, TurnsAreReportedOnlyWhereTheScreenMayTurn) {
    using enum Engine::Orientation;
    int refused = 0, heard = 0;
    const Engine::Object listener;
    // Added before the allowed orientations are set below, this listener is turned away for good:
    // allowing portrait later does not bring it in.
    OrientationMonitor::OnOrientationChanged.Add({&listener, [&] { ++refused; }});
    Screen::SetAllowedOrientations({LandscapeLeft, LandscapeRight, Portrait});
    OrientationMonitor::OnOrientationChanged.Add({&listener, [&] { ++heard; }});
    for (const auto orientation : {LandscapeRight, LandscapeLeft, Portrait}) {
        Screen::SetOrientation(orientation);
        RunFrames(2);
    }
    EXPECT_EQ(refused, 0);
    // A turn from one landscape to the other is not reported; the change to portrait is.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}
