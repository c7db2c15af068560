/*
 * Runs tweens frame by frame and checks the node they move and the callbacks they make. Most tests
 * have callbacks write "what@frame" into a shared story through Note, so one comparison shows
 * which ran, in which order and when. A second is 60 frames and the count starts at 0 in each
 * test, so a delay of half a second ends at frame 30.
 */
#include "support/engine_test.h"

using Engine::PathType;
using Engine::RotateMode;
using testing::ElementsAre;
using testing::FloatNear;
using Testing::IsNear;

namespace {

class Tweens : public Testing::EngineTest {
protected:
    // The text is captured by copy because the action runs long after this call. The frame is read
    // when the action runs, not when it is made.
    Action Note(const std::string& what) {
        return {Engine::unowned, [this, what] { story.push_back(fmt::format("{}@{}", what, Time::frame())); }};
    }
    float x() const { return node->position().x; }

    const Ref<Node> node = Node::Create("node");
    std::vector<std::string> story;
};

TEST_F(Tweens, StartsAfterItsDelayFromTheValueItFindsAndLandsExactly) {
    float lastSeen = 0;
    Tween::MoveX(node, 0.7f, 1)
        .SetDelay(0.5f)
        .OnStart(Note("start"))
        .OnUpdate(node, [&] { lastSeen = x(); })
        .OnComplete(Note("replaced"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Moved after the tween was made but before its delay is over. The tween takes its starting
    // value when it starts, so it sets out from -3.3.
    node->SetPosition(Vec2(-3.3f, 0));
    // An inactive node is still moved.
    node->SetActive(false);
    Run(1);
    // After 1 s the delay has taken 0.5 s and half of the move is done: -3.3 + 0.75 * 4 = -0.3.
    EXPECT_NEAR(x(), -0.3f, 1e-4f) << "out-quad is three quarters there at half time";
    Run(1);
    EXPECT_EQ(lastSeen, 0.7f);
    // The second OnComplete takes the place of the first, and the kill follows the completion in
    // the same frame.
    EXPECT_THAT(story, ElementsAre("start@30", "complete@90", "kill@90"));
}

TEST_F(Tweens, LoopsReportEachPass) {
    // Two passes of a yoyo go there and back, so x ends at 0. The last pass is reported as a loop
    // too, just before the completion.
    Tween::MoveX(node, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnLoop(Note("loop")).OnComplete(Note("complete"));
    // The beat comes every 24 frames. The test runs 66, so a third beat at 72 is not reached.
    const Tween beat = Tween::DelayedCall(0.4f, Clock::Game, Note("beat")).SetLoops(Tween::endless);
    Run(0.5f);
    EXPECT_NEAR(x(), 1, 1e-4f);
    Run(0.6f);
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(story, ElementsAre("beat@24", "loop@30", "beat@48", "loop@60", "complete@60"));
    EXPECT_TRUE(beat.isActive());
}

TEST_F(Tweens, RealTimeRunsThroughAStoppedClockButNotThroughPauseAll) {
    Tween::DelayedCall(0, Clock::Game, Note("game"));
    Tween::DelayedCall(1, Clock::Real, Note("real"));
    Time::SetScale(0);
    Run(0.5f);
    // The real-time call has run for 30 frames. It is held for 60 and then needs 30 more, which
    // makes 120. The game-clock call, though it has no delay, does not fire while the scale is 0.
    const std::vector<Tween> paused = Tween::PauseAll();
    Run(1);
    for (const Tween& tween : paused) tween.Play();
    Run(1);
    EXPECT_THAT(story, ElementsAre("real@120"));
}

TEST_F(Tweens, KillAllInsideACallbackSparesWhatIsMadeAfterIt) {
    Tween::DelayedCall(0.5f, Clock::Game, node, [this] {
        // The move would also finish at frame 30, but it is killed first, so its kill is noted and
        // its completion is not. The call made after KillAll lives on and fires a frame later.
        Tween::KillAll();
        Tween::DelayedCall(0, Clock::Game, Note("after"));
    });
    Tween::MoveX(node, 1, 0.5f).OnComplete(Note("never")).OnKill(Note("kill"));
    Run(1);
    EXPECT_THAT(story, ElementsAre("kill@30", "after@31"));
}

TEST_F(Tweens, TheNewestWinsAndAllComplete) {
    Tween::MoveX(node, 5, 1).OnComplete(Note("old"));
    // Neither tween ends the other. Both write x in each frame, the newer one last, so its value
    // stays.
    Tween::MoveX(node, -5, 1).OnComplete(Note("new"));
    Run(1);
    EXPECT_EQ(x(), -5);
    EXPECT_THAT(story, ElementsAre("old@60", "new@60"));

    const Tween cut = Tween::MoveX(node, 9, 1).OnComplete(Note("cut"));
    // Killing with true first completes the tween: x jumps to 9 and "cut" is noted in the same
    // frame. The second kill finds nothing left to end.
    cut.Kill(true);
    cut.Kill(true);
    EXPECT_EQ(x(), 9);
    EXPECT_THAT(story, ElementsAre("old@60", "new@60", "cut@60"));
}

TEST_F(Tweens, EndQuietlyWithTheirTargetOrTheirListeners) {
    Tween::MoveX(node, 1, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tween::DelayedCall(1, Clock::Real, node, [] { FAIL(); }).SetLoops(Tween::endless);
    Tween::Sequence().Append(Tween::Scale(node, 2.f, 1)).AppendInterval(1).SetLoops(Tween::endless);
    Run(0.5f);
    // The three tweens depend on this node, the sequence only through its part. They end without
    // completion or kill callbacks, and none is left in the list.
    node->Destroy();
    Run(2);
    EXPECT_TRUE(story.empty());
    EXPECT_TRUE(Tween::All().empty());
}

TEST_F(Tweens, ASequenceLaysOutItsPartsAndRepeatsThem) {
    // Join starts beside the part before it, and the longer of the two decides where the next one
    // goes. X moves over 0 to 1 s and y over 0 to 1.5 s, "between" comes at 1.5 s and the last
    // move ends at 2 s. The second round repeats all this 120 frames later: 15 becomes 135.
    Tween::Sequence()
        .Append(Tween::MoveX(node, 1, 1).SetEase(Ease::Linear).OnComplete(Note("first")))
        .Join(Tween::MoveY(node, 1, 1.5f))
        .AppendCallback(Note("between"))
        .Append(Tween::MoveX(node, 3, 0.5f))
        .InsertCallback(0.25f, Note("inserted"))
        .SetLoops(2)
        .OnComplete(Note("all"));
    Run(2.5f);
    // Half a second into the second round, x is 0.5 again: the first move repeats from its old
    // start at 0, not from the 3 where the round ended.
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    Run(2);
    EXPECT_EQ(node->position(), Vec3(3, 1, 0));
    EXPECT_THAT(story, ElementsAre("inserted@15", "first@60", "between@90", "inserted@135", "first@180", "between@210",
                                   "all@240"));
}

TEST_F(Tweens, AYoyoSequenceRunsItsPartsBackwards) {
    Tween::Sequence()
        .Append(Tween::MoveX(node, 1, 1).SetEase(Ease::Linear))
        .Append(Tween::MoveX(node, 5, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::endless, LoopType::Yoyo);
    // Samples every half second. Forwards, x takes one second to reach 1 and another to reach 5;
    // then the same parts run in reverse, the last one first, before the whole turns round again.
    for (const float expected : {0.5f, 1.f, 3.f, 5.f, 3.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 3.f}) {
        Run(0.5f);
        EXPECT_NEAR(x(), expected, 1e-3f) << Time::now();
    }
}

TEST_F(Tweens, RotationModesGoDifferentWays) {
    // All three start at 10 degrees. Shortest turns back 60 to reach 310 as -50, so halfway is
    // -20. Beyond360 turns forward by 300, halfway 160. LocalAdd turns by 310 from where it is,
    // halfway 165.
    for (const auto& [mode, halfway] :
         {std::pair{RotateMode::Shortest, -20.f}, {RotateMode::Beyond360, 160.f}, {RotateMode::LocalAdd, 165.f}}) {
        node->SetAngle(10);
        const Tween turn = Tween::Rotate(node, {0, 0, 310}, 1, mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_THAT(node->angle(), FloatNear(halfway, 0.01f));
        turn.Kill();
    }
}

TEST_F(Tweens, PathsKeepAnEvenSpeedAndReportWaypoints) {
    // With SetSpeedBased the 2 is units per second, not a duration. The path is 3 + 1 = 4 units
    // long and takes 2 s; the corner comes after 1.5 s, at frame 90 or, by rounding, 91. Waypoint
    // 0 is the start.
    Tween::Path(node, {{3, 0, 0}, {3, 1, 0}}, 2)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypoint(node, [this](int index) { Note(std::to_string(index))(); });
    Run(1);
    EXPECT_THAT(node->position(), IsNear(Vec2(2, 0)));
    Run(1);
    EXPECT_THAT(story, ElementsAre("0@1", testing::AnyOf("1@90", "1@91"), "2@120"));

    node->SetPosition(Vec2(0));
    // For a cubic Bezier the end point comes first and its two control points after it. From (0,
    // 0) to (4, 0) with controls (0, 4) and (4, 4), the middle is (2, 3).
    Tween::Path(node, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 1, PathType::CubicBezier).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_THAT(node->position(), IsNear(Vec2(2, 3)));
    Run(0.5f);
    // Sets out from (4, 0), where the curve before it ended. The three points are symmetrical, so
    // half the time falls on the middle one.
    Tween::Path(node, {{5, 2, 0}, {6, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_THAT(node->position(), IsNear(Vec2(5, 2)));
}

TEST_F(Tweens, PunchesShakesAndJumpsSwingOutAndSettle) {
    Tween::PunchScale(node, Vec3(0.5f), 0.3f, 0, 0);
    Tween::ShakePosition(node, 1);
    Run(0.1f);
    EXPECT_THAT(node->localScale(), IsNear(Vec3(1.5f)));
    EXPECT_NE(node->position(), Vec3(0));
    Run(1);
    // Compared exactly: once over, the punch and the shake must leave no remainder behind.
    EXPECT_EQ(node->localScale(), Vec3(1));
    EXPECT_EQ(node->position(), Vec3(0));

    Tween::Jump(node, {4, 0, 0}, 2, 1, 1);
    Run(0.5f);
    EXPECT_THAT(node->position(), IsNear(Vec2(2, 2)));
}

TEST(Eases, AreContinuousFromZeroToOne) {
    // Compares each ease at neighbouring thousandths. Where the pieces of a curve do not meet, the
    // values differ by more than 0.03.
    for (const Ease ease : Engine::EnumValues<Ease>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.03f) << Engine::EnumName(ease);
}

}
