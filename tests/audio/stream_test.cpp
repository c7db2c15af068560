/*
 * Checks the life of a playing sound through its PlayingSound handle: how it ends, fades, pauses,
 * loops and runs through a sequence. Streams are reused, so a handle must go empty with its own
 * sound and must not affect the next one on the same AudioSource. When a sound ends, its stop
 * listeners run before its completion listeners, and a stop that cuts the clip short skips
 * completion. Most tests measure the remaining time with TimeUntilOver and compare it with the
 * known tone lengths.
 */
#include "audio_test.h"

using namespace testing;
using Engine::AudioSource;

namespace {

using StreamTest = Testing::AudioTest;

TEST_F(StreamTest, AClipThatEndsStopsThenCompletesAndEmptiesItsHandles) {
    // Names are matched without regard to case: the sound is found below as "a".
    const PlayingSound sound = AudioController::PlaySound("A");
    // The completion listener is added first but runs last, and by then the handle is already
    // empty.
    sound.OnComplete(Note("complete")).OnStop(Note("stop")).OnComplete(this, [&] { EXPECT_EQ(sound, nullptr); });
    EXPECT_EQ(sound, AudioController::GetGroup(FX).GetPlaying("a"));
    EXPECT_NE(sound, AudioController::PlaySound("b"));

    EXPECT_NEAR(TimeUntilOver(sound), 1, frame);
    EXPECT_THAT(heard, ElementsAre("stop", "complete"));

    const PlayingSound next = AudioController::PlaySound("long");
    sound.Volume(0.1f).Stop();
    EXPECT_EQ(next.Volume(), 1) << "an old handle must not steer the next sound of its stream";
    EXPECT_TRUE(next);
}

TEST_F(StreamTest, AStoppedSoundCompletesOnlyIfItsClipRunsOutFirst) {
    AudioController::PlaySound("a").OnComplete(Note("complete")).OnStop(Note("hard")).Stop();

    const PlayingSound faded = AudioController::PlaySound("long").OnComplete(Note("complete")).OnStop(Note("faded"));
    Run(3);
    // Only 1 s of the 4 s clip is left, so the fade of 2 s shrinks to 1 s: the volume is 0.5 after
    // half a second and 0.25 after three quarters. A full fade would still stand at about 0.63.
    faded.Stop(2);
    Run(0.5f);
    EXPECT_NEAR(faded.Volume(), 0.5f, 0.05f);
    EXPECT_TRUE(faded);
    Run(0.25f);
    EXPECT_LT(faded.Volume(), 0.3f) << "the fade takes only what is left of the clip";

    const PlayingSound looping = AudioController::PlaySound("b", FX, 1, true);
    // A looping clip never runs out, so this fade gets its full 2 s. Meanwhile the sound above
    // reaches the end of its clip and completes.
    looping.Stop(2);
    EXPECT_NEAR(TimeUntilOver(looping), 2, 2 * frame);
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<std::string>{"hard", "faded", "complete"}))
        << "a clip that ends while it fades has ended by itself";

    const PlayingSound cut = AudioController::PlaySound("long").OnComplete(Note("complete")).OnStop(Note("cut"));
    cut.Stop(2);
    Run(1);
    EXPECT_NEAR(cut.Volume(), 0.5f, 0.05f);
    // The jump leaves 0.25 s of the clip while the fade still has 1 s to go. The clip ends first,
    // so the sound completes.
    cut.Time(3.75f);
    EXPECT_NEAR(TimeUntilOver(cut), 0.25f, 2 * frame);
    EXPECT_THAT(heard, ElementsAre("cut", "complete"));
}

TEST_F(StreamTest, TheRequestsOwnStopListenersStillSeeTheirHandle) {
    for (const bool stopped : {false, true}) {
        PlayingSound sound;
        std::vector<bool> seen;
        // The handle is captured by reference, as it is assigned only when Start returns.
        // Listeners given to the request run while it is still valid; those added to the handle
        // later find it empty.
        sound = AudioController::Play("b").OnStop(this, [&] { seen.push_back(bool(sound)); }).Start();
        sound.OnStop(this, [&] { seen.push_back(bool(sound)); }).OnComplete(this, [&] { seen.push_back(bool(sound)); });
        if (stopped) sound.Stop();
        Run(1);
        const std::vector<bool> expected = stopped ? std::vector{true, false} : std::vector{true, false, false};
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(StreamTest, NoOldFadeStopsTheNextSoundOfAStream) {
    const PlayingSound first = AudioController::PlaySound("long");
    const auto source = first.TryGetSource();
    // A fade, a stop that cuts it off, and a group fade with nothing left to fade. A remnant of
    // any of them would lower or end the second sound within the 2 s below.
    first.Stop(0.5f);
    first.Stop();
    AudioController::GetGroup(FX).StopSounds(1);

    const PlayingSound second = AudioController::PlaySound("long");
    Run(2);
    EXPECT_EQ(second.TryGetSource(), source);
    EXPECT_EQ(second.Volume(), 1);
}

TEST_F(StreamTest, AStopListenerMayStartASoundOnTheSameStream) {
    for (const float fade : {0.f, 0.2f}) {
        PlayingSound next;
        // The stop listener runs when the stream is given up, so after a fade and not at its
        // beginning. That is why "b" can take the same source and still has its full 0.5 s to play
        // once the first sound is over.
        const PlayingSound first = AudioController::PlaySound("long").OnStop(
            this, [&] { next = AudioController::PlaySound("b").OnComplete(Note("next complete")); });
        const auto source = first.TryGetSource();
        first.Stop(fade);
        TimeUntilOver(first);

        EXPECT_EQ(next.TryGetSource(), source);
        EXPECT_EQ(next.Volume(), 1);
        EXPECT_NEAR(TimeUntilOver(next), 0.5f, frame);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("next complete"));
    }
}

TEST_F(StreamTest, APauseHoldsASoundUnlessItIgnoresThePause) {
    const PlayingSound held = AudioController::PlaySound("a").OnComplete(Note("held"));
    AudioController::Pause(true);
    Time::SetScale(0);
    // The sequence lasts 0.5 + 0.5 + 0.5 = 1.5 s and so ends within the 3 s, although audio is
    // paused and the time scale is 0.
    AudioController::Play({"b", "||0.5", "b"}).IgnorePause(true).OnComplete(Note("free")).Start();
    Run(3);
    EXPECT_THAT(heard, ElementsAre("free"));

    AudioController::Pause(false);
    // The sound's own pause follows the general one. After both it still has its whole second to
    // play, so no paused time is lost.
    held.Pause(true);
    Run(3);
    held.Pause(false);
    EXPECT_NEAR(TimeUntilOver(held), 1, frame);
    EXPECT_THAT(heard, ElementsAre("free", "held"));
}

TEST_F(StreamTest, TimeLeftAllowsForPitch) {
    // At double pitch the 4 s clip takes 2 s. The start time of 7 wraps round to second 3, which
    // leaves 1 s of the clip, or 0.5 s at this speed.
    const PlayingSound sound = AudioController::Play("long").Pitch(2).StartTime(7).Start();
    EXPECT_FLOAT_EQ(sound.Length(), 2);
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.5f);
    EXPECT_NEAR(TimeUntilOver(sound), 0.5f, frame);
    // Once the sound is over, the empty handle gives 0.1 and not 0.
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1f);
}

TEST_F(StreamTest, ASingleClipCanStartAndStopLoopingButTakesNoCount) {
    const PlayingSound sound = AudioController::PlaySound("b").OnComplete(Note("complete")).Loop(true);
    // This is four rounds of 0.5 s and half of a fifth. Turning the loop off lets the current
    // round finish, which takes another 0.25 s.
    Run(2.25f);
    sound.Loop(false);
    EXPECT_NEAR(TimeUntilOver(sound), 0.25f, frame);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("complete"));

    const PlayingSound counted = AudioController::PlaySound("b").OnComplete(Note("counted"));
    counted.Loops(3);
    EXPECT_NEAR(TimeUntilOver(counted), 0.5f, frame) << "the clip plays once, as it would have";
    const PlayingSound looping = AudioController::PlaySound("b").OnComplete(Note("looping")).Loop(true);
    Run(0.25f);
    // The count is refused with an error, as above, but the call still switches the loop off.
    looping.Loops(3);
    Run(2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("Audio: [FX] AudioSources [b] Set repetitions not supported"),
                            StartsWith("Audio: [FX] AudioSources [b] Set repetitions not supported")));
    EXPECT_FALSE(looping.Loop());
    EXPECT_TRUE(looping) << "no count, and no end is watched for: the sound is its caller's to stop, as it was";
    looping.Stop();
    EXPECT_THAT(heard, ElementsAre("counted"));
}

TEST_F(StreamTest, ASequenceWaitsBeforeEachClipAndAfterTheLast) {
    const std::vector clips{AudioController::GetSound("a"), AudioController::GetSound("b")};
    // One interval goes before each clip and the last follows them all: 0.5 + 1 + 1 + 0.5 + 2 = 5
    // s, with "b" starting at 2.5 s.
    const PlayingSound sound = AudioController::PlaySound(clips, VOICE, {0.5f, 1, 2});
    sound.OnComplete(Note("complete")).OnStop(Note("stop"));
    // The length leaves out the closing interval of 2 s.
    EXPECT_NEAR(sound.Length(), 3.1f, 2 * frame);
    // With the flag, clips still waiting in the sequence count as playing; without it, only the
    // current one does.
    EXPECT_TRUE(AudioController::IsSoundPlaying("b", true));
    EXPECT_FALSE(AudioController::IsSoundPlaying("b"));

    EXPECT_NEAR(TimeUntilOver(sound), 5, 2 * frame);
    EXPECT_THAT(started, ElementsAre(FieldsAre("VOICE a", FloatNear(0.5f, frame)),
                                     FieldsAre("VOICE b", FloatNear(2.5f, 2 * frame))));
    EXPECT_THAT(heard, ElementsAre("stop", "complete"));
}

TEST_F(StreamTest, ASequenceRepeatsAsOftenAsAskedAndSkipsAMissingClip) {
    const std::vector<Zelk::Audio::Clip> clips{AudioController::GetSound("b"), nullptr};
    // The null clip makes no sound, but its interval is kept, so a pass takes 0.5 + 0.5 + 1 = 2 s.
    // Asking for 0 repeats gives one pass, the same as asking for 1.
    for (const auto& [repeats, passes] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
        started.clear();
        const PlayingSound sound = AudioController::Play(clips).Intervals({0.5f, 1}).Loops(repeats).Start();
        EXPECT_NEAR(TimeUntilOver(sound), 2.f * passes, 3 * frame * passes);
        EXPECT_THAT(started, SizeIs(passes));
    }

    const PlayingSound endless = AudioController::Play(clips).Loop(true).Start();
    // Two passes take 4 s, so the third is 1 s in and "b" has just ended. The sound is over within
    // 0.6 s of leaving the loop, without sitting out the whole interval of 1 s.
    Run(5);
    EXPECT_TRUE(endless.Loop());
    endless.Loop(false);
    EXPECT_LE(TimeUntilOver(endless), 0.6f);
}

TEST_F(StreamTest, ASoundOnTheCallersSourceEndsWithThatSource) {
    const auto source = Node::Create("Radio")->Add<AudioSource>();
    // The result is compared as a length: 4 s at pitch 2. The source's volume is 0.5 times the FX
    // gain of 0.8.
    EXPECT_FLOAT_EQ(AudioController::PlaySound("long", source, FX, 0.5f, false, 2, Note("complete")), 2);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    const PlayingSound sound = AudioController::GetGroup(FX).GetPlaying("long");
    // The handle does not hand out a source that belongs to the caller.
    EXPECT_FALSE(sound.TryGetSource());

    source->node().DestroyNow();
    // With the source destroyed these calls must do nothing harmful. The sound ends on the next
    // frame and still completes.
    sound.Volume(1).Pitch(1).Mute(true);
    RunFrames();
    EXPECT_FALSE(sound);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(StreamTest, ListenersThatThrowOrHaveLostTheirOwnerDoNoHarm) {
    const auto owner = Node::Create("Leaver");
    // The owner is destroyed before the clip ends, so this listener must be dropped; running it
    // would fail the test.
    AudioController::PlaySound("b").OnComplete(owner, [] { ADD_FAILURE(); });
    AudioController::PlaySound("b").OnComplete([] { throw std::runtime_error("oops"); });
    owner->DestroyNow();
    Run(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Audio On Complete"), HasSubstr("oops"))));
    EXPECT_FALSE(AudioController::GetGroup(FX).IsSoundPlayingAny());
}

}
