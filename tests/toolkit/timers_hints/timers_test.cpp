/*
 * Runs a dial timer and an idle-hint helper over simulated time and checks when they speak up. The
 * fixtures note events by name in a story, and TimeToNext runs on until the next one and returns
 * the time that took, so calls in a row measure the gaps between events. Pauses, both by method
 * and by a time scale of zero, must not count.
 */
#include "support/toolkit_story_test.h"
#include "toolkit/common/player_activity.h"
#include "toolkit/timers_hints/analog_timer.h"
#include "toolkit/timers_hints/helper_item.h"

// Stands in for the component that gives the tips. It keeps whether a tip is showing and how many
// moves were made, so the tests can compare these with the announced events.
struct Teacher final : Engine::Component, Orbek::IHelperItem {
    bool showsTip = false;
    int moves = 0;

    void ShowTip() override { showsTip = true; }
    void StopTip() override { showsTip = false; }
    void OnRestoreHelper() override {}
    void DoInsteadPlayer() override { ++moves; }
};

namespace {

using namespace Orbek;
using testing::ElementsAre;
using testing::HasSubstr;

class Dial : public Testing::ToolkitStoryTest {
protected:
    Dial() {
        LoadScene(R"(
            nodes:
              - name: Canvas
                Canvas: {}
                children: [{template: common/dial_timer, Orbek.AnalogTimerShake: {secondsCount: 10}}])");
        dial = Get<AnalogTimerShake>("DialTimer");
        Watch(AnalogTimer::HalfTimeOut, "half");
        Watch(AnalogTimer::BeforeTimeOut, "soon");
        Watch(AnalogTimer::TimeOut, "out");
    }

    float Fill() const { return dial->FillBackgroundImage()->fillAmount; }
    float Angle() const { return NodeAt("Arrow")->localAngle(); }

    Ref<AnalogTimerShake> dial;
};

TEST_F(Dial, ItStartsAfterItsShakeAndTellsEachMomentOnce) {
    // A loaded dial does not run by itself; this second must not shorten the time measured next.
    Run(1);
    dial->StartTimer();
    // The shake takes about 0.8 seconds before the count begins, and half of the 10 seconds
    // follows: 5.8. The warning comes 3 seconds later, at 8, and the end at 10.
    EXPECT_NEAR(TimeToNext(), 5.8f, 0.05f);
    EXPECT_NEAR(Angle(), -180, 1);
    EXPECT_NEAR(Fill(), 0.5f, 0.005f);
    EXPECT_NEAR(TimeToNext(), 3, 0.05f);
    EXPECT_NEAR(TimeToNext(), 2, 0.05f);
    // Runs past the end to show that no moment is told a second time.
    Run(3);
    EXPECT_THAT(story, ElementsAre("half", "soon", "out"));
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(dial->BackgroundImage()->color, Engine::ReadValue<Color>("#ffab7a"));

    dial->ResetTimer();
    Run(1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(dial->BackgroundImage()->color, Engine::ReadValue<Color>("#fff6df"));
}

TEST_F(Dial, ItStandsStillInEitherKindOfPause) {
    // Resuming starts the count without the shake, so the 2 seconds below belong wholly to the
    // timer.
    dial->ResumeTimer();
    Run(2);
    dial->PauseTimer();
    Run(2);
    dial->ResumeTimer();
    Time::SetScale(0);
    Run(2);
    Time::SetScale(1);
    // Half time is at 5 and 2 seconds have counted, so 3 remain; the two pauses added nothing.
    EXPECT_NEAR(TimeToNext(), 3, 0.05f);
}

TEST_F(Dial, OneLongStepSkipsTheWarning) {
    // The whole count is so short that one step passes half time, warning and end together. The
    // warning is then left out, as the time is already up.
    dial->secondsCount = 0.01f;
    dial->ResumeTimer();
    Run(1);
    EXPECT_THAT(story, ElementsAre("half", "out"));
}

TEST_F(Dial, WindingBackSweepsAnticlockwiseToTheTop) {
    dial->BackToStart(Note("wound"));
    Run(1.1f);
    // Winding back turns through positive angles, whereas the running hand goes to -180 at half
    // time. After 1.1 seconds 90 degrees are left to the top.
    EXPECT_NEAR(Angle(), 270, 2);
    EXPECT_NEAR(TimeToNext(), 1.1f, twoFrames);
    EXPECT_EQ(Angle(), 0);
}

class IdleHints : public Testing::ToolkitStoryTest {
protected:
    // The settings follow a comma inside a YAML flow map, which allows a trailing comma, so an
    // empty string works too. Teacher must be registered before the scene that names it is loaded.
    void Begin(const std::string& settings) {
        registry().Add<Teacher>();
        LoadScene("nodes: [{name: Hints, Teacher: {}, Orbek.HelperItem: {helperItem: ., " + settings + "}}]");
        teacher = Get<Teacher>("Hints");
        hints = Get<HelperItem>("Hints");
        Watch(HelperItem::ShowTip, "tip");
        Watch(hints->DoInsteadPlayer, "move");
        // The helper waits for this call unless its settings make it active.
        teacher->ActiveHelper();
    }

    Ref<Teacher> teacher;
    Ref<HelperItem> hints;
};

TEST_F(IdleHints, ThreeTipsComeBeforeEachMove) {
    Begin("infinityTips: true");
    for (int step = 0; step < 5; ++step) {
        EXPECT_NEAR(TimeToNext(), 6, 0.05f);
        // Step 3 is the move, which also takes the tip away; the next tip follows 6 seconds later.
        EXPECT_EQ(teacher->showsTip, step != 3);
    }
    EXPECT_THAT(story, ElementsAre("tip", "tip", "tip", "move", "tip"));
    EXPECT_EQ(teacher->moves, 1);
}

TEST_F(IdleHints, ActivityStopsTheTipAndPausesDoNotCount) {
    Begin("infinityTips: true, doInsteadPlayer: false, usePlayerActivity: true");
    // Five periods of 6 seconds make 30, so a tip is showing and 2 seconds of the next period have
    // passed.
    Run(32);
    EXPECT_TRUE(teacher->showsTip);
    PlayerActivity::OnPlayerActive();
    EXPECT_FALSE(teacher->showsTip);

    Time::SetScale(0);
    Run(10);
    Time::SetScale(1);
    // A full 6 seconds, not the 4 left of the old period: activity restarts the wait, and the 10
    // seconds at scale zero are not counted.
    EXPECT_NEAR(TimeToNext(), 6, 0.05f);

    teacher->InactiveHelper();
    Run(10);
    EXPECT_FALSE(teacher->showsTip);
    EXPECT_EQ(teacher->moves, 0);
}

TEST_F(IdleHints, WithoutTipsItMovesOnceAndSwitchesOff) {
    Begin("");
    // Long enough for a second move at 12 seconds, had the helper not switched itself off after
    // the first.
    Run(13);
    EXPECT_THAT(story, ElementsAre("move"));
    EXPECT_FALSE(hints->isActive);
}

TEST_F(IdleHints, AProviderOfTheWrongKindIsNamed) {
    // The dot points the helper at its own node, where no component is an IHelperItem. The error
    // appears once the first period of 6 seconds is over.
    LoadScene("nodes: [{Orbek.PrefabsGroup: {}, Orbek.HelperItem: {helperItem: ., isActive: true}}]");
    Run(7);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Invalid cast the Orbek.PrefabsGroup to IHelperItem.")));
}

}
