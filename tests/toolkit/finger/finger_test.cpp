/*
 * A tutorial hand plays gestures such as taps, drags and swipes, alone or in a chain, and these
 * tests check its timing, callbacks and release. FingerTutorial::Create takes the gestures and a
 * hand from FingerManager, Play runs the steps in order, and the hand is hidden and available
 * again at the end. Callbacks append letters to one string, so a single comparison shows which
 * ran, how often and in what order. By convention '!' marks completion of a whole tutorial, and
 * the waiting helper relies on it.
 */
#include "support/toolkit_test.h"
#include "toolkit/finger/finger_manager.h"
#include "toolkit/finger/finger_tutorial.h"

namespace {

using namespace Zelk_Tutorials;
using Testing::IsNear;

class HintFinger : public Testing::ToolkitTest {
protected:
    Action Note(char letter) {
        return Action(Engine::unowned, [this, letter] { calls += letter; });
    }

    /// Plays a tutorial that nobody holds, and answers its hand.
    Ref<Finger> Play(const auto&... gestures) {
        // The local pointer goes away on return, so a playing tutorial has to keep itself alive
        // until it completes.
        const auto tutorial = FingerTutorial::Create(gestures...);
        tutorial->OnComplete(Note('!')).Play();
        return tutorial->GetFinger();
    }

    // Returns the seconds that passed. It looks only at the last letter, so an old '!' must be
    // cleared before another tutorial is timed.
    float RunToCompletion() {
        return RunUntil([&] { return calls.ends_with('!'); });
    }

    const Vec3 here{1, 2, 0};
    const Vec3 there{4, 2, 0};
    std::string calls;
};

TEST_F(HintFinger, TheHandHasEveryAnimation) {
    const auto hand = FingerManager::GetAvaliableFinger()->skeleton;
    for (const FingerAnimations each : Engine::EnumValues<FingerAnimations>()) {
        if (each == FingerAnimations::None) continue;
        // Enum names double as animation names in the skeleton, so a renamed value without a
        // matching animation fails here. None has no animation.
        EXPECT_GT(hand->Duration(Engine::EnumName(each)), 0);
    }
}

TEST_F(HintFinger, TheHandIsSortedByLayerNameOrNumber) {
    const auto hand = FingerManager::GetAvaliableFinger();
    const auto drawn = hand->GetSelfMeshRenderer();
    EXPECT_EQ(drawn, hand->skeleton);
    EXPECT_EQ(&hand->SelfTransform(), &hand->node());

    hand->SetSortingLayer(6);
    EXPECT_EQ(drawn->sortingLayer.name(), "UI");
    hand->SetSortingLayer("Front");
    hand->SetSortingOrder(29);
    EXPECT_EQ(drawn->sortingLayer.name(), "Front");
    EXPECT_EQ(drawn->sortingOrder, 29);
    // Numbers run from 0 to 7. One outside that range logs an error and leaves the layer as it
    // was.
    for (const int unknown : {-1, 8}) hand->SetSortingLayer(unknown);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(drawn->sortingLayer.name(), "Front");

    // What is given is used from then on.
    const auto other = Node::Create("Other hand")->Add<Engine::SkeletonAnimation>();
    hand->SetSelfMeshRenderer(other);
    hand->SetSelfTransform(other->node());
    // The replaced renderer gets the new layer, and the first one keeps "Front".
    hand->SetSortingLayer(0);
    EXPECT_EQ(other->sortingLayer.name(), "Background");
    EXPECT_EQ(drawn->sortingLayer.name(), "Front");
    EXPECT_EQ(&hand->SelfTransform(), &other->node());
}

TEST_F(HintFinger, ADelayedTapIsHiddenUntilItStartsAndTapsThreeTimes) {
    const Ref<Finger> hand = Play(Tap(here).SetDelay(0.5f).SetLoops(3).OnStepComplete(Note('t')));
    EXPECT_NEAR(RunUntil([&] { return hand->node().isActive(); }), 0.5f, 0.03f);
    EXPECT_EQ(hand->node().position(), here);
    // The delay has already passed when the hand appears, so only three tap lengths remain.
    EXPECT_NEAR(RunToCompletion(), 3 * hand->skeleton->Duration("Tap"), 0.03f);
    EXPECT_EQ(calls, "ttt!");
    EXPECT_FALSE(hand->node().isActive());
    // The finished hand is handed out again, which shows it was returned and not replaced.
    EXPECT_EQ(FingerManager::GetAvaliableFinger(), hand);
}

TEST_F(HintFinger, AChainLoopsAsAWholeAndCompletesOnce) {
    const auto tutorial = FingerTutorial::Create(Tap(here).OnStart(Note('1')), Drag(here, there, 1).OnStart(Note('2')),
                                                 Tap(there).OnStart(Note('3')));
    tutorial->SetLoops(2).OnComplete(Note('!')).Play();
    // This is half a second into a drag lasting one, so the hand should be midway between the two
    // points.
    Run(FingerUtils::TAP_ANIM_LENGTH + 0.5f);
    EXPECT_THAT(tutorial->GetFinger()->node().position(), IsNear((here + there) / 2.f, 0.11f));
    EXPECT_FALSE(tutorial->IsPlaying());
    Run(10);
    // The whole chain repeats, not each step twice, and completion comes only after the second
    // round.
    EXPECT_EQ(calls, "123123!");
    EXPECT_THAT(Tween::All(), testing::IsEmpty());
}

TEST_F(HintFinger, StopFreesTheHandWithoutCallbacksEvenFromInsideOne) {
    std::shared_ptr<FingerTutorial> tutorial;
    // The exchange empties the variable first, so the temporary is the only named owner left while
    // Stop runs inside the callback. A second call would find a null pointer.
    const Action stop(Engine::unowned, [&] { std::exchange(tutorial, nullptr)->Stop(); });
    for (const Tap& tap : {Tap(here).OnStart(stop), Tap(here).OnUpdate(stop), Tap(here).OnStepComplete(stop)}) {
        tutorial = FingerTutorial::Create(tap);
        const std::weak_ptr<FingerTutorial> watched = tutorial;
        // The hand is fetched now because the callback clears the tutorial variable during the
        // run.
        const Ref<Finger> hand = tutorial->GetFinger();
        tutorial->OnComplete(Note('!')).Play();
        Run(2);
        EXPECT_TRUE(hand->isAvaliable() && !hand->node().isActive() && watched.expired());
    }
    EXPECT_EQ(calls, "");
}

TEST_F(HintFinger, CuttingADragAndDropShortNeitherMovesOnNorCompletes) {
    // Killing this gesture completes it, which the chain must not take for the end of the step.
    const auto carrying = [&](const std::shared_ptr<FingerTutorial>& tutorial) {
        // This animation plays while the drag and drop is between its press and its release, so
        // the interruption lands in the middle of the gesture.
        RunUntil([&] { return tutorial->GetFinger()->skeleton->animationName() == "Tap_Down_Idle"; });
    };
    const auto chain = FingerTutorial::Create(Tap(here), DragNDrop(here, there, 1), Tap(there).OnStart(Note('3')));
    chain->OnComplete(Note('!')).Play();
    carrying(chain);
    chain->Hide();
    Run(3);
    EXPECT_FALSE(chain->GetFinger()->node().isActive());
    chain->Show();
    // Showing begins the interrupted step again from its start point, whereas the Play below goes
    // back to the first tap of the chain.
    EXPECT_EQ(chain->GetFinger()->node().position(), here);
    carrying(chain);
    chain->Play();
    Run(FingerUtils::TAP_ANIM_LENGTH / 2);
    EXPECT_EQ(chain->GetFinger()->skeleton->animationName(), "Tap");
    EXPECT_EQ(calls, "");

    const auto looping = FingerTutorial::Create(Tap(here), DragNDrop(here, there, 1));
    looping->SetLoops(2);
    const auto alone = FingerTutorial::Create(DragNDrop(here, there, 1));
    // The same cut is made in a chain with a following step, in one that would loop, and in a
    // single gesture, since each has something different that might wrongly go on. Five seconds
    // leave time for it to show.
    for (const auto& tutorial : {chain, looping, alone}) {
        tutorial->OnComplete(Note('!')).Play();
        carrying(tutorial);
        tutorial->Stop();
        Run(5);
        EXPECT_FALSE(tutorial->GetFinger()->node().isActive());
        EXPECT_TRUE(tutorial->GetFinger()->isAvaliable());
    }
    EXPECT_EQ(calls, "");
}

TEST_F(HintFinger, HidingKeepsTheUpdatesAndShowingBeginsTheStepAgain) {
    const auto tutorial = FingerTutorial::Create(Drag(here, there, 1));
    tutorial->OnUpdate(Note('u')).Play();
    Run(0.5f);
    tutorial->Hide();
    calls.clear();
    RunFrames(3);
    // One update per frame continues while the hand is hidden. The string was cleared after Hide,
    // so three frames give exactly three letters.
    EXPECT_EQ(calls, "uuu");
    EXPECT_FALSE(tutorial->GetFinger()->node().isActive());
    tutorial->Show();
    EXPECT_EQ(tutorial->GetFinger()->node().position(), here);
}

TEST_F(HintFinger, AHandDiesWithItsSceneAndIsReplaced) {
    LoadScene("nodes: []");
    const auto tutorial = FingerTutorial::Create(Swipe(here, there));
    tutorial->OnComplete(Note('?')).Play();
    // Loading another scene destroys the hand in the middle of the swipe. The next tutorial must
    // get a new one, and the first must neither complete nor fail when stopped later.
    LoadScene("nodes: []");
    Play(Tap(here));
    RunToCompletion();
    Run(1);
    tutorial->Stop();
    EXPECT_EQ(calls, "!");
    // A tutorial needs at least one step.
    EXPECT_THROW(FingerTutorial::Create(std::vector<FingerTutorial::Step>()), std::out_of_range);
}

TEST_F(HintFinger, SkippingADragAndDropMovesOnByOneStep) {
    const auto tutorial = FingerTutorial::Create(DragNDrop(here, there, 1).OnComplete(Note('d')), Tap(there));
    tutorial->OnComplete(Note('!')).Play();
    Run(0.5f);
    tutorial->NextStep();
    // Skipping completes the gesture, which runs its own callback. If that completion also counted
    // as the end of the step, the chain would pass the tap as well and '!' would already be here.
    EXPECT_EQ(calls, "d");
    tutorial->NextStep();
    EXPECT_EQ(calls, "d!");
}

TEST_F(HintFinger, ATapFollowsItsParentAndADragDoesNot) {
    const Ref<Node> bee = Node::Create("Bee");
    const Ref<Finger> tapping = Play(Tap(bee).SetParent(bee));
    const Ref<Finger> dragging = Play(Drag(here, there, 1).SetParent(bee));
    bee->SetPosition(Vec2(-5, -5));
    Run(0.5f);
    EXPECT_EQ(tapping->node().position(), bee->position());
    // The parent moved to y = -5, but the drag still runs along y = 2 between its fixed points.
    EXPECT_FLOAT_EQ(dragging->node().position().y, here.y);
}

TEST_F(HintFinger, EveryGestureAnimatesAndCompletes) {
    // Leaving out the seconds means the gesture should last as long as its animation. The time
    // until the hand shows is added, so the whole span from Play to completion is measured.
    const auto check = [&](const auto& gesture, const std::string& animation, float seconds = 0) {
        SCOPED_TRACE(animation);
        calls.clear();
        const Ref<Finger> hand = Play(gesture);
        const float toShow = RunUntil([&] { return hand->node().isActive(); });
        EXPECT_EQ(hand->skeleton->animationName(), animation);
        EXPECT_NEAR(toShow + RunToCompletion(), seconds > 0 ? seconds : hand->skeleton->Duration(animation), 0.03f);
    };
    check(Tap(here, true), "Tap_Scaling");
    check(DoubleTap(here), "Double_Tap");
    check(TapNHold(here, 2), "Tap_Down", 2);
    check(TapNHoldProgress(here, 3.4f), "Tap_DownProgressBar");
    check(Drag(here, there, 1.5f), "Tap_Down_Idle", 1.5f);
    // Pressing down and letting go each add one TAP_DOWN_ANIM_LENGTH to the second of carrying.
    check(DragNDrop(here, there, 1), "Tap_Down", 1 + 2 * FingerUtils::TAP_DOWN_ANIM_LENGTH);
    check(Shake(here), "Shake");
    check(Circle(here, RotationType::CounterClockWise), "Circle_CounterClockWise");
    check(Point(here, Directions::Left, 30), "Point_Left");
    check(Wipe(here), "Wipe");
    // The name for this direction differs from the one Circle uses, so the two cannot share a way
    // of building it.
    check(Twist(here, RotationType::CounterClockWise), "Twist_AntiClockWise");
    check(Zoom(here, ZoomType::Out), "Zoom_Out");
    check(Swipe(here, Directions::Down), "Swipe_Down");
    // Between two points the longer axis picks the animation, and a tie goes to the horizontal:
    // (1, 1) is Right, (1, -2) is Down.
    check(Swipe(Vec2(0, 0), Vec2(1, 1)), "Swipe_Right_Stationary");
    check(Swipe(Vec2(0, 0), Vec2(1, -2)), "Swipe_Down_Stationary");
}

}
