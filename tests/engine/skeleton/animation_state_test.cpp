/*
 * Plays the doll's animations on numbered tracks and checks when their events come and where its
 * bones end up. Each test starts with handlers that note the frame, the event and the animation as
 * one line, so "30 complete Lean" means half a second at 60 frames to the second. The figure mixes
 * for 0 seconds unless an entry sets its own duration, so changes are sudden in most tests.
 */
#include "engine/skeleton/doll_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

namespace {

class Tracks : public Testing::DollTest {
protected:
    void SetUp() override {
        Stage();
        // These handlers belong to the state and hear the entries of whichever track; a test may
        // add more to a single entry.
        state().OnStart.Add(unowned, [this](TrackEntry& entry) { Note("start", entry); });
        state().OnEvent.Add(unowned, [this](TrackEntry& entry, const std::string& name) { Note(name, entry); });
        state().OnComplete.Add(unowned, [this](TrackEntry& entry) { Note("complete", entry); });
    }

    void Note(const std::string& what, const TrackEntry& entry) {
        heard.push_back(fmt::format("{} {} {}", Time::frame(), what, entry.name()));
    }

    std::vector<std::string> heard;
};

TEST_F(Tracks, AQueuePlaysInTurnAndALoopCompletesAtEveryPass) {
    state().SetAnimation(0, "Lean", false);
    state().AddAnimation(0, "Lean", false);
    state().AddAnimation(0, "Slide", true);
    Run(3);
    // Lean takes 30 frames and Slide 60. Slide's step is a quarter into the pass, hence 60 + 15 =
    // 75, and again at 135.
    EXPECT_THAT(heard,
                ElementsAre("0 start Lean", "30 complete Lean", "30 start Lean", "60 complete Lean", "60 start Slide",
                            "75 step Slide", "120 complete Slide", "135 step Slide", "180 complete Slide"));
}

TEST_F(Tracks, ADelayCountsFromTheStartAndNoDelayWaitsForTheEndOfThePass) {
    state().SetAnimation(0, "Rest", true);
    Run(1.5f);
    // Added at frame 90, midway through Rest's second pass, so Lift waits until 120. Talk's 0.25 s
    // count from Lift's start, giving 135. Track 1 is empty, so its second counts from now: 90 +
    // 60 = 150.
    state().AddAnimation(0, "Lift", false);
    state().AddAnimation(0, "Talk", false, 0.25f);
    state().AddAnimation(1, "Lean", true, 1);
    Run(1);
    EXPECT_THAT(heard, ElementsAre("0 start Rest", "60 complete Rest", "120 complete Rest", "120 start Lift",
                                   "135 start Talk", "150 start Lean"));
}

TEST_F(Tracks, SettingDropsTheQueueAndTheReplacedEntryNeverCompletes) {
    state().SetAnimation(0, "Lean", false)->OnComplete.Add([] { FAIL(); });
    state().AddAnimation(0, "Slide", true);
    Run(0.4f);
    // The fade lasts from frame 24 to 54, past frame 30 where Lean would have ended, and still
    // Lean must not complete.
    state().SetAnimation(0, "Rest", false)->mixDuration = 0.5f;
    Run(3);
    EXPECT_THAT(heard, ElementsAre("0 start Lean", "24 start Rest", "84 complete Rest"));
}

TEST_F(Tracks, AllHandlersHearACompletionBeforeWhatOneOfThemStarts) {
    const auto lean = state().SetAnimation(0, "Lean", false);
    state().AddAnimation(0, "Slide", false);
    lean->OnStart.Add(unowned, [this](TrackEntry& entry) { Note("own start", entry); });
    lean->OnComplete.Add([] { throw std::runtime_error("oops"); });
    lean->OnComplete.Add(unowned, [this] { state().SetAnimation(0, "Rest", false); });
    Run(1.2f);
    // The own start comes a frame late, since that handler was added after the entry had been set.
    // The throwing handler does not keep the next from running, and the Rest that one sets drives
    // out the queued Slide.
    EXPECT_THAT(heard, ElementsAre("0 start Lean", "1 own start Lean", "30 complete Lean", "30 start Rest"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Tracks, AHandlerMayDestroyTheFigure) {
    // The event comes in the midst of an advance, with track 1 still playing, so the state must
    // bear losing its figure there.
    state().SetAnimation(0, "Slide", true)->OnEvent.Add(unowned, [this] { doll->node().DestroyNow(); });
    state().SetAnimation(1, "Talk", true);
    Run(2);
    EXPECT_FALSE(doll);
}

TEST_F(Tracks, AHigherTrackOverridesOnlyWhatItKeysAndFadesBackOut) {
    state().SetAnimation(0, "Lean", true);
    state().SetAnimation(1, "Slide", false);
    Run(1.5f);
    // Lean puts the body at (2, 2). Slide keys just x and holds its end at 1, so y remains Lean's.
    EXPECT_THAT(At("Body"), IsNear(Vec2(1, 2)));

    // The delay of 0.4 s from Slide's start is long past, so the fade of 0.6 s begins at once.
    // After 0.3 s x is halfway from 1 to 2, and once faded out the track is empty.
    state().AddEmptyAnimation(1, 0.6f, 0.4f);
    Run(0.3f);
    EXPECT_THAT(At("Body"), IsNear(Vec2(1.5f, 2)));
    Run(0.35f);
    EXPECT_THAT(At("Body"), IsNear(Vec2(2, 2)));
    EXPECT_EQ(state().current(1), nullptr);
}

TEST_F(Tracks, ACrossFadeThatIsInterruptedDoesNotJump) {
    state().SetAnimation(0, "Lean", true);
    RunFrames();
    state().SetAnimation(0, "Rest", true)->mixDuration = 1;
    Run(0.5f);
    EXPECT_THAT(At("Body"), IsNear(Vec2(1, 1.5f)));

    state().SetAnimation(0, "Lift", true)->mixDuration = 1;
    RunFrames();
    // The new fade sets out from the half-mixed pose, not from Rest at (0, 1) or Lean at (2, 2).
    EXPECT_THAT(At("Body"), IsNear(Vec2(1, 1.5f), 0.1f));
    Run(1);
    EXPECT_THAT(At("Hand"), IsNear(Vec2(1, 2)));
}

TEST_F(Tracks, TimeScalesMultiplyAndOnlyRealTimeRunsInAPause) {
    state().SetAnimation(0, "Slide", false)->timeScale = 4;
    state().timeScale = 0.5f;
    doll->timeScale = 0.25f;
    Run(1);
    // 4 * 0.5 * 0.25 = 0.5, so one second plays half of Slide.
    EXPECT_THAT(At("Body"), IsNear(Vec2(0.5f, 1)));

    Time::SetScale(0);
    Run(1);
    doll->clock = Clock::Real;
    Run(0.5f);
    // The paused second is not made up for: half a real second at 0.5 adds 0.25.
    EXPECT_THAT(At("Body"), IsNear(Vec2(0.75f, 1)));
}

TEST_F(Tracks, UnknownNamesAreLoggedAndChangeNothing) {
    state().SetAnimation(0, "Lean", true);
    // Even an unknown name yields an entry that can be written to, so callers need no check for
    // null.
    state().SetAnimation(0, "Fly", true)->timeScale = 2;
    doll->SetSkin("furry");
    doll->SetAttachment("Beak", "MouthAh");
    doll->SetAttachment("Mouth", "Beak");
    EXPECT_FALSE(doll->FindBone("Wing"));
    EXPECT_EQ(doll->animationName(), "Lean");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("doll has no animation \"Fly\""), HasSubstr("skin \"furry\""),
                            HasSubstr("slot \"Beak\""), HasSubstr("attachment \"Beak\""), HasSubstr("bone \"Wing\"")));
}

}
