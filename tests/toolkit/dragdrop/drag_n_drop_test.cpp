/*
 * Simulated touches drag a pear towards baskets, and the order of the events it raises is checked
 * together with where it ends and how it looks. LayOut builds a free-standing pear and LayOutTray
 * one inside a scrolling tray; both hand it to Take, which empties the story and subscribes to its
 * events. Carry then presses, moves and waits with the finger still down, so a test must call
 * Release itself when it wants a drop. Later layouts within one test therefore start with a clean
 * story.
 */
#include "support/toolkit_story_test.h"
#include "support/touching.h"
#include "toolkit/clouds_roulettes/scroll_view_controller.h"
#include "toolkit/dragdrop/drag_n_drop_ui.h"

// An empty component is enough to be a target: the drag code needs only the interface and the
// node's position and rotation.
struct Basket final : Engine::Component, Orbek::IDragNDrop3STarget {};

namespace {

using namespace Orbek;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class DragAndDrop : public ToolkitStoryTest {
protected:
    DragAndDrop() { registry().Add<Basket>(); }

    /// A pear at (-4, 1), and baskets at (3, 0) and (4, 0).
    void LayOut(const std::string& settings) {
        // The extra settings are pasted into the open DragNDrop3SSimple mapping and the closing
        // brace follows them, so they must be comma-separated "key: value" pairs, or empty.
        LoadScene(R"(
            using: [Orbek]
            nodes:
              - {name: Camera, Camera: {}}
              - {name: Near, position: [3, 0], rotation: [0, 0, 30], Basket: {}}
              - {name: Far, position: [4, 0], Basket: {}}
              - name: Pear
                position: [-4, 1]
                SpriteRenderer: {sprite: common/fruits/Pear, flipX: true, sortingOrder: 2}
                CircleCollider: {radius: 1}
                DragNDrop3SSimple: {_targetBehaviour: Near, flipSprite: true, flipY: true, otherSortingLayer: true,
                                    onDragOrderLayer: 9, )" +
                  settings + "}");
        Take(Get<DragNDrop3SSimple>("Pear"));
    }

    /// Eight things in a tray, of which the second is the one at hand.
    void LayOutTray(const std::string& tray, const std::string& direction) {
        AddContent("pear.template.yaml", "{template: common/scroll_item, Image: {sprite: common/fruits/Pear}, "
                                         "Orbek.DragNDropUI: {_inOnSlider: " +
                                             direction + "}}");
        // This text goes through fmt, so literal braces are doubled and single ones mark where the
        // tray template and the eight items go.
        LoadScene(fmt::format(R"(
            nodes:
              - {{name: Camera, Camera: {{}}}}
              - {{name: Near, position: [0, 2], Basket: {{}}}}
              - name: Canvas
                Canvas: {{renderMode: Camera}}
                children: [{{name: Tray, template: common/{}, Orbek.PrefabsGroup: {{_prefabs: [{}]}}}}])",
                              tray, fmt::join(std::vector<std::string>(8, "{template: pear}"), ", ")));
        // The tray gets two frames before its items are looked up and their positions used.
        RunFrames(2);
        panel = Get<ScrollViewController>("Tray");
        Take(panel->Items().at(1)->Get<DragNDropUI>());
        pear.As<DragNDropUI>()->SetScrollRect(panel->ScrollRect());
        pear->SetTarget(Get<Basket>("Near"), true, true);
    }

    // The order of entries in the story is the order in which the events fire. DragEnd has two
    // words, one for a drop on a target and one for a miss.
    void Take(const Ref<DragNDrop3SSimple>& item) {
        story.clear();
        pear = item;
        picture = pear->MovableSpriteRenderer();
        Watch(pear->StartDrag, "start");
        Watch(pear->DragEnd, "hit", "miss");
        Watch(pear->ToTargetMoved, "arrived");
        Watch(pear->PositionRestored, "home");
    }

    // The object that moves can differ from the pear's own node: in a tray, the node stays in its
    // slot while the picture travels.
    Vec2 Place() const { return pear->MovableObject()->position(); }
    void Carry(Vec2 to) {
        Press(InWorld(Place()));
        MoveTo(InWorld(to), 0.3f);
        // The item trails the finger, so a second is left for it to catch up before anything is
        // measured.
        Run(1);
    }

    Ref<DragNDrop3SSimple> pear;
    Ref<Engine::SpriteRenderer> picture;
    Ref<ScrollViewController> panel;
};

TEST_F(DragAndDrop, ADropAtTheEdgeOfReachGlidesOntoTheTarget) {
    LayOut("");
    Carry({2, 0});
    // Trailing leaves the pear only close to (2, 0). Setting it exactly makes the distance to Near
    // at (3, 0) exactly 1, the largest that still counts as a hit.
    pear->node().SetPosition(Vec2(2, 0));
    Release();
    EXPECT_NEAR(TimeToNext(), 0.6f, twoFrames);
    EXPECT_THAT(story, ElementsAre("start", "hit", "arrived"));
    EXPECT_THAT(sounds, ElementsAre("click"));
    EXPECT_THAT(Place(), IsNear(Vec2(3, 0)));
    // The pear takes over the 30 degree turn of the basket it lands on.
    EXPECT_NEAR(pear->node().angle(), 30, 0.01f);
    EXPECT_FALSE(NodeAt("Near")->isActive());
    EXPECT_FALSE(pear->isActive);
}

TEST_F(DragAndDrop, AMissGoesHomeAndLooksAsBefore) {
    LayOut("showAim: true, aimSprite: common/effects/Ring, _targetAlwaysActive: true");
    const auto aim = Get<Engine::SpriteRenderer>("Near/Drag and drop AIM");
    // From 1.9 the nearest basket is 1.1 away, just out of reach, so the release must be a miss.
    Carry({1.9f, 0});
    // The sprite starts with flipX on and flipY off. Dragging inverts both, and the aim is shown
    // one sorting step below the dragged picture.
    EXPECT_TRUE(!picture->flipX && picture->flipY && aim->isEnabled());
    EXPECT_EQ(picture->sortingOrder, 9);
    EXPECT_EQ(aim->sortingOrder, 8);

    Release();
    EXPECT_NEAR(TimeToNext(), 0.6f, twoFrames);
    EXPECT_THAT(story, ElementsAre("start", "miss", "home"));
    EXPECT_THAT(Place(), IsNear(Vec2(-4, 1)));
    EXPECT_NEAR(pear->node().angle(), 0, 0.01f);
    // Every change made for the drag is undone once the pear is home: flips, aim and sorting
    // order.
    EXPECT_TRUE(picture->flipX && !picture->flipY && !aim->isEnabled());
    EXPECT_EQ(picture->sortingOrder, 2);
}

TEST_F(DragAndDrop, ItTrailsTheFingerByAFifthAlongItsAxis) {
    LayOut("_onlyByAxis: true, _axis: X");
    Press(InWorld({-4, 1}));
    MoveTo(InWorld({1, 4}));
    // The finger moved 5 to the right and 3 up. After one step the pear has gone a fifth of the
    // way in x, from -4 to -3, and the X axis setting drops the rise.
    EXPECT_THAT(Place(), IsNear(Vec2(-3, 1)));
}

TEST_F(DragAndDrop, TheFirstListedTargetInReachWins) {
    LayOut("_targetBehaviours: [Far, Near]");
    DragNDrop3S::Target told;
    pear->DragEndTarget.Add(this, [&](bool, DragNDrop3S::Target target) { told = target; });
    // At 3.1 both baskets are in reach, Near at 0.1 and Far at 0.9. Far wins because it is listed
    // first, not because of distance.
    Carry({3.1f, 0});
    Release();
    TimeToNext();
    EXPECT_EQ(told->node().name, "Far");
    EXPECT_THAT(Place(), IsNear(Vec2(4, 0)));
}

TEST_F(DragAndDrop, ATapOrComingNearCanBeEnough) {
    LayOut("moveToTargetByTapDivideBy2N5: true");
    Tap(InWorld(Place()));
    Run(0.7f);
    // A tap goes straight to the target without a drag, hence no "start".
    EXPECT_THAT(story, ElementsAre("hit", "arrived"));

    LayOut("autoDrop: true, showAim: true, aimSprite: common/effects/Ring");
    Carry({3, 0});
    // The finger is still down here: with autoDrop, coming within reach ends the drag by itself.
    EXPECT_THAT(story, ElementsAre("start", "hit", "arrived"));
    EXPECT_FALSE(Get<Engine::SpriteRenderer>("Near/Drag and drop AIM")->isEnabled());

    // Dropped by its very first step, it still starts.
    LayOut("autoDrop: true, moveMomentarily: true");
    Press(InWorld(Place()));
    MoveTo(InWorld({3, 0}));
    EXPECT_TRUE(picture->flipX && !picture->flipY) << "it ends as a drag ends, after its start";
    Run(1);
    EXPECT_THAT(story, ElementsAre("start", "hit", "arrived"));
}

TEST_F(DragAndDrop, ARefusedDragOnlyClicks) {
    LayOut("_useManager: true");
    DragNDrop3SManager::InactiveDragNDrop();
    Carry({3, 0});
    EXPECT_THAT(sounds, ElementsAre("click"));
    EXPECT_THAT(story, IsEmpty());
    EXPECT_EQ(Place(), Vec2(-4, 1));
    EXPECT_FALSE(picture->flipY);
    EXPECT_EQ(picture->sortingOrder, 2);
    // Carry left the finger down, and the next layout needs a fresh press.
    Release();

    LayOutTray("scroll_panel", "Horizontal");
    pear->SetActive(false);
    Carry({0, 2});
    // A refused drag must not leave the tray's scrolling switched off.
    EXPECT_TRUE(panel->ScrollRect()->isEnabled());
}

TEST_F(DragAndDrop, TheFirstMoveOnAStripDecidesWhoseTouchItIs) {
    // The strip is horizontal. A sideways move of 0.01 belongs to the strip and an upward one to
    // the pear, while a sideways move of 0.002 is too short to count as scrolling, so the pear
    // keeps the touch.
    const std::pair<Vec2, bool> moves[] = {{{0.01f, 0.001f}, false}, {{0.001f, 0.01f}, true}, {{0.002f, 0}, true}};
    for (const auto& [move, dragsOn] : moves) {
        LayOut("_useOnSlider: true, _inOnSlider: Horizontal");
        Press(InWorld(Place()));
        MoveTo(InWorld(Place() + move));
        EXPECT_EQ(pear->IsDragging(), dragsOn) << move.x;
        Release();
    }
}

TEST_F(DragAndDrop, ATrayScrollsAlongItselfAndGivesUpThingsAcross) {
    struct Case {
        const char *tray, *direction;
        Vec2 swipe;
    };
    for (const Case& each : {Case{"scroll_panel", "Horizontal", {-1, 0}}, Case{"scroll_column", "Vertical", {0, 1}}}) {
        SCOPED_TRACE(each.tray);
        LayOutTray(each.tray, each.direction);
        pear->SetSpecificArea(Get<SpecificAreaSquare>("Tray"));
        pear->SetInSpecificArea(true);
        const Vec2 before = pear->node().position();
        Carry(before + each.swipe);
        Release();
        Run(1);
        const Vec2 scrolled = pear->node().position();
        // Swiping along the tray moves the item's slot with the content, and the picture used for
        // dragging stays invisible.
        EXPECT_THAT(scrolled, IsNear(before + each.swipe, 0.3f));
        EXPECT_EQ(picture->color.a, 0);

        story.clear();
        Press(InWorld(scrolled));
        // The swipe is turned a quarter so that it runs across the tray: up from the horizontal
        // one, left from the vertical one. Only after this first move has claimed the touch does
        // the finger go to the basket at (0, 2).
        MoveTo(InWorld(scrolled + Engine::Rotated(each.swipe, each.swipe.x < 0 ? -90 : 90)), 0.2f);
        MoveTo(InWorld({0, 2}), 0.3f);
        Run(0.5f);
        EXPECT_EQ(picture->color.a, 1);
        EXPECT_THAT(pear->node().position(), IsNear(scrolled));
        Release();
        Run(0.7f);
        // Here a hit is followed by a return to the slot instead of an arrival.
        EXPECT_THAT(story, ElementsAre("start", "hit", "home"));
        EXPECT_THAT(Place(), IsNear(scrolled));
        EXPECT_TRUE(panel->ScrollRect()->isEnabled());
    }
}

TEST_F(DragAndDrop, ADragMustStartInItsAreaAndEndOutsideIt) {
    LayOut("useSpecificArea: true");
    const auto area = Node::Create("Area")->Add<SpecificAreaSquare>();
    pear->SetSpecificArea(area);
    // The area is centred on the origin and reaches this far each way. With 1 the pear at (-4, 1)
    // lies outside and no drag starts. With 9 it starts, but (3, 0) is inside the area too, so a
    // drop right on Near is a miss.
    for (const float reach : {1.f, 9.f}) {
        area->areaSize = Vec2(reach);
        Carry({3, 0});
        Release();
    }
    EXPECT_THAT(story, ElementsAre("start", "miss"));
}

}
