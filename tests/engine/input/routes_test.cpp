/*
 * Tests how one touch reaches press handlers, gestures and interface buttons, and which node it
 * picks. Toys and gesture listeners append to the shared list story, so the tests check the order
 * across routes as well as the events themselves. Told hands over that list and empties it, so
 * each check covers just what happened since the one before. Most tests use the Car and Doll scene
 * from SetUp, while the last two load scenes of their own.
 */
#include "engine/input/gestures.h"
#include "engine/input/picking.h"
#include "engine/input/press_handler.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "support/touching.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace Nursery {

std::vector<std::string> story;

struct Toy : Component, PressHandler, TriggerHandler {
    void OnPressed(const Touch&) override { story.push_back("press " + node().name); }
    void OnDragged(const Touch&) override {
        ++drags;
        // Reads the pointer and not the touch passed in, so a test can tell whether another finger
        // has taken the pointer during the drag.
        draggedTo = Input::pointerPosition();
    }
    void OnReleased(const Touch&) override { story.push_back("release " + node().name); }
    void OnTriggerEnter(Collider&) override { isOverPlace = true; }
    void OnTriggerExit(Collider&) override { isOverPlace = false; }

    int drags = 0;
    Vec2 draggedTo{0};
    bool isOverPlace = false;
};

}

namespace {

using Nursery::story;
using Nursery::Toy;

class TouchRoutes : public EngineTest {
protected:
    void SetUp() override {
        Screen::SetSize(1600, 1000);
        registry().Add<Toy>();
        LoadScene(R"(
using: [Nursery]
nodes:
  - {name: Camera, position: [0, 0, -10], Camera: {}}
  - {name: Car, position: [-3, 0], BoxCollider: {size: 2, isTrigger: true}, RigidBody: {type: Kinematic}, Toy: {}}
  - {name: Doll, position: [3, 0], BoxCollider: {size: 2}, Toy: {}}
)");
        Gestures::OnTouchStart.Add(this, [](const Gesture& gesture) { Tell("start", gesture); });
        Gestures::OnTouchEnd.Add(this, [](const Gesture& gesture) { Tell("end", gesture); });
        // The camera stands at z = -10, so a point 9 units in front of it lies at z = -1.
        Gestures::OnTouchHeld.Add(this, [this](const Gesture& gesture) { heldAt = gesture.WorldPoint(9); });
    }

    static void Tell(const std::string& what, const Gesture& gesture) {
        // A gesture that picked nothing, or whose node is gone, is told without a name, as a bare
        // "start" or "end".
        story.push_back(what + (gesture.picked ? " " + gesture.picked->name : ""));
    }
    static std::vector<std::string> Told() { return std::exchange(story, {}); }

    const Spot blank{50, 50};
    Vec3 heldAt{0};
};

TEST_F(TouchRoutes, APressKeepsItsNodeWhereverItGoes) {
    Gesture::Swipe swipe = Gesture::Swipe::None;
    const Object listener;
    Gestures::OnSwipeEnd.Add(&listener, [&](const Gesture& gesture) { swipe = gesture.swipe(); });
    Press(NodeAt("Car"));
    // From here on the Car can no longer be found under the finger, so further drags reach it only
    // because the press remembers its node.
    Get<Collider>("Car")->SetEnabled(false);
    MoveTo(NodeAt("Doll"));
    RunFrames(9);
    Release();
    EXPECT_THAT(Told(), ElementsAre("press Car", "start Car", "release Car", "end Car"));
    // One frame of MoveTo and nine more at rest make 10: a finger that holds still goes on sending
    // drags.
    EXPECT_EQ(Get<Toy>("Car")->drags, 10);
    EXPECT_THAT(heldAt, IsNear(Vec3(3, 0, -1)));
    // The exchange also resets swipe to None, so the check after the tap sees only what the tap
    // itself reported.
    EXPECT_EQ(std::exchange(swipe, Gesture::Swipe::None), Gesture::Swipe::Right);

    Tap(NodeAt("Car"));
    EXPECT_THAT(Told(), ElementsAre("start", "end"));
    EXPECT_EQ(swipe, Gesture::Swipe::None);
}

TEST_F(TouchRoutes, OtherFingersDoNotBreakADrag) {
    Press(NodeAt("Car"));
    Run(1);
    // Finger 1 lands on nothing, and that does not end the hold on the Car, even though finger 0
    // has rested for a second.
    Press(blank, 1);
    MoveTo(InWorld({0, 2}), 0.2f);
    Run(1);
    // The Car is already held by finger 0, so this tap adds nothing to the story. The tap on the
    // Doll does press it, but starts no gesture while the drag goes on.
    Tap(NodeAt("Car"), 2);
    Tap(NodeAt("Doll"), 2);
    MoveTo({300, 300}, 0.2f, 1);
    Release(1);
    EXPECT_THAT(heldAt, IsNear(Vec2(0, 2)));
    EXPECT_THAT(Get<Toy>("Car")->draggedTo, IsNear(InWorld({0, 2}).pixels));
    Release();
    EXPECT_THAT(Told(), ElementsAre("press Car", "start Car", "press Doll", "release Doll", "release Car", "end Car"));
}

TEST_F(TouchRoutes, ARestingHandGivesWayBeforeTheNewPress) {
    Press(blank);
    // A hand that holds nothing gives way at once, without a second of rest, and its gesture ends
    // before the Car hears of the press.
    Tap(NodeAt("Car"), 1);
    EXPECT_THAT(Told(), ElementsAre("start", "end", "press Car", "start Car", "release Car", "end Car"));

    Press(NodeAt("Doll"), 1);
    Run(1);
    // Throws away what was told so far, so that the next check holds only the handover from finger
    // 1 to finger 2.
    Told();
    Press(NodeAt("Doll"), 2);
    EXPECT_THAT(Told(), ElementsAre("release Doll", "end Doll", "press Doll", "start Doll"));
    // Both fingers lost their touch at a handover and were told its end then, so lifting them must
    // say nothing more.
    Release(0);
    Release(1);
    EXPECT_THAT(Told(), testing::IsEmpty());
}

TEST_F(TouchRoutes, DrummingFingersEachHaveTheirTurn) {
    Press(NodeAt("Car"));
    Press(NodeAt("Doll"), 1);
    Release(0);
    // The Doll is pressed at once, but its gesture can start only when the Car's has ended. This
    // frame leaves room for that before finger 1 lifts.
    RunFrames();
    Release(1);
    EXPECT_THAT(Told(), ElementsAre("press Car", "start Car", "press Doll", "release Car", "end Car", "start Doll",
                                    "release Doll", "end Doll"));
}

TEST_F(TouchRoutes, ATouchEndsAfterTheBackgroundAndAfterItsNodeIsGone) {
    Press(NodeAt("Car"));
    Application::SetBackground(true);
    Application::SetBackground(false);
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("press Car", "start Car", "release Car", "end Car"));

    Press(NodeAt("Doll"));
    // With the Doll gone, no Toy is left to hear the release, but the gesture still ends, with
    // picked now null.
    NodeAt("Doll")->DestroyNow();
    RunFrames();
    Release();
    EXPECT_THAT(Told(), ElementsAre("press Doll", "start Doll", "end"));
}

TEST_F(TouchRoutes, AnInstantDropKnowsItsPlaceInAnyFrame) {
    const auto car = Get<Toy>("Car");
    int dropsOnPlace = 0;
    // The camera is 10 units away from the plane z = 0, so this depth keeps the Car in the plane
    // of the Doll.
    Gestures::OnTouchHeld.Add(car, [car](const Gesture& gesture) { car->node().SetPosition(gesture.WorldPoint(10)); });
    Gestures::OnTouchEnd.Add(car, [&] { dropsOnPlace += car->isOverPlace; });
    // Frames and physics steps need not coincide, so the drop is repeated to meet them in
    // different alignments. Each time the trigger must be entered before the touch end is told.
    for (int i = 0; i < 6; ++i) {
        car->node().SetPosition(Vec2(-3, 0));
        RunFrames(4);
        Drag(NodeAt("Car"), NodeAt("Doll"), 0);
    }
    EXPECT_EQ(dropsOnPlace, 6);
}

TEST_F(TouchRoutes, OneTouchTakesEveryRouteUnlessACoverSwallowsIt) {
    LoadScene(R"(
using: [Nursery]
nodes:
  - {name: Camera, position: [0, 0, -10], Camera: {}}
  - name: Panel
    Canvas: {renderMode: Camera}
    children: [{name: Item, Image: {}, Button: {}, BoxCollider: {size: 100}, Toy: {}}]
  - name: Overlay
    Canvas: {}
    children: [{name: Cover, active: false, Image: {}, RectTransform: {stretch: true}}]
)");
    Get<Button>("Item")->onClick.Add([] { story.push_back("click"); });
    RunFrames();
    Tap(NodeAt("Item"));
    EXPECT_THAT(Told(), ElementsAre("press Item", "start Item", "click", "release Item", "end Item"));

    NodeAt("Cover")->SetActive(true);
    RunFrames();
    Press(NodeAt("Item"));
    EXPECT_THAT(Told(), ElementsAre("press Item", "start Item"));
    // The Cover already lies over the Item but lets touches through until this flag is set.
    // Setting it during a press ends the press for the Item, without a click.
    Get<Graphic>("Cover")->swallowsTouches = true;
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("release Item", "end Item"));
    Release();
    Tap(NodeAt("Item"));
    EXPECT_THAT(Told(), testing::IsEmpty());
}

TEST_F(TouchRoutes, WhatIsSeenInFrontIsPicked) {
    LoadScene(R"(
nodes:
  - {name: Camera, Camera: {hiddenLayers: [Secret]}}
  - {name: Unseen, layer: Secret, CircleCollider: {}, SpriteRenderer: {sortingOrder: 9}}
  - {name: Wall, CircleCollider: {touchable: false}, SpriteRenderer: {sortingOrder: 9}}
  - {name: Shrunk, scale: 0, CircleCollider: {}, SpriteRenderer: {sortingOrder: 9}}
  - {name: Hanging, CircleCollider: {}, RigidBody: {simulated: false}, SpriteRenderer: {sortingOrder: 9}}
  - {name: Parent, CircleCollider: {}, children: [{name: Picture, SpriteRenderer: {sortingOrder: 5}}]}
  - {name: Figure, SpriteRenderer: {sortingOrder: 4}, children: [{name: Limb, CircleCollider: {}}]}
  - {name: Nearer, position: [0, 0, -1], CircleCollider: {}, SpriteRenderer: {}}
  - {name: Earlier, CircleCollider: {}, SpriteRenderer: {}}
  - {name: Later, CircleCollider: {}, SpriteRenderer: {}}
  - {name: Zone, position: [0, 0, -5], CircleCollider: {}}
)");
    EXPECT_FALSE(TakesTouches(*NodeAt("Wall")));
    EXPECT_EQ(TouchArea(*NodeAt("Zone")), Rect::Around({800, 500}, {100, 100}));

    std::vector<std::string> picked;
    // Switching off each picked node uncovers the next one behind it, and the loop ends when
    // nothing touchable is left.
    while (const Ref<Node> node = PickNode({800, 500})) {
        picked.push_back(node->name);
        node->SetActive(false);
    }
    // Parent counts with its child's order 5 and Limb with its parent's 4. At equal order the
    // nearer node wins, then the later one. Zone shows no picture, so it comes last although its z
    // is the lowest.
    EXPECT_THAT(picked, ElementsAre("Parent", "Limb", "Nearer", "Later", "Earlier", "Zone"));
}

}
