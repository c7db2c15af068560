/*
 * Follows a play request from its names to the sound it starts, including the ways it can fail to
 * start one. A request is built by chained calls and begins to play on Start or on a call that
 * needs the sound; the PlaySound, PlayVoice and PlayMusic calls do both at once. The fixture's two
 * lists give the evidence: `started` shows which sounds began and when, `heard` the order in which
 * listeners ran.
 */
#include "audio_test.h"

using namespace testing;
using Zelk::Audio::AudioHandler;

namespace {

using RequestTest = Testing::AudioTest;

TEST_F(RequestTest, AnUnknownNameIsReportedAndCompletesOnTheNextFrame) {
    Zelk::LocalizationManager::OnSoundMissing.Add(this, [&](const std::string& name) { heard.push_back(name); });
    const PlayingSound sound = AudioController::Play("nothing").OnStop(Note("stop")).Start();
    // The handle is empty by now, yet a listener added to it is still called. Both listeners wait
    // for the next frame, so code that adds one just after Start misses nothing.
    sound.OnComplete(Note("complete"));
    EXPECT_EQ(sound, PlayingSound::Empty);
    EXPECT_THAT(heard, ElementsAre("nothing"));

    RunFrames();
    EXPECT_THAT(heard, ElementsAre("nothing", "stop", "complete"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("LocalizationManager: Sound [nothing] not found!"));
}

TEST_F(RequestTest, RequestsWithNothingToPlaySayWhy) {
    EXPECT_FALSE(AudioController::Play(AudioController::Names()).Start());
    EXPECT_FALSE(AudioController::Play(std::vector<Zelk::Audio::Clip>()).Start());
    EXPECT_FALSE(AudioController::Play(Zelk::Audio::Clip()).Start());
    // Pause markers alone leave no clip to play, so this counts as an empty request.
    EXPECT_FALSE(AudioController::Play({"||1", "||2"}).Start());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("names can not be empty"), HasSubstr("AudioClips can not be"),
                                              HasSubstr("NULL AudioClip"), EndsWith("Sound Names: ||1, ||2")));
}

TEST_F(RequestTest, AVoiceIsTakenOverWhereAnEffectIsDoubled) {
    EXPECT_NE(AudioController::PlaySound("b"), AudioController::PlaySound("b"));

    const PlayingSound first = AudioController::PlayVoice("a").OnComplete(Note("first"));
    Run(0.5f);
    // The second request gets the same handle and does not restart the clip: it takes over the
    // volume, adds its listener to the first one, and 0.5 s of the 1 s remain.
    EXPECT_EQ(AudioController::PlayVoice("a", 0.5f).OnComplete(Note("second")), first);
    EXPECT_EQ(first.Volume(), 0.5f);
    EXPECT_NEAR(TimeUntilOver(first), 0.5f, frame);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(RequestTest, MarkersAndIntervalsMakeThePausesOfAQueue) {
    struct Case {
        AudioController::Names names;
        float interval, beforeA, beforeB, after;
    };
    // The interval comes before each clip and markers are added to it, so in the first case "b"
    // waits 0.2 + 0.5 = 0.7 s. A marker that is no number, such as "||soon", counts as 0. Markers
    // around a missing clip add up to 0.25 + 0.25 = 0.5 s, and a last marker keeps the sound alive
    // for 1 s after its final clip.
    for (const Case& each :
         {Case{{"a", "||0.2", "b"}, 0.5f, 0.5f, 0.7f, 0}, Case{{"||0.3", "a", "||soon", "b"}, 0, 0.3f, 0, 0},
          Case{{"a", "||0.25", "missing", "||0.25", "b", "||1"}, 0, 0, 0.5f, 1}}) {
        started.clear();
        const float begin = Time::realNow();
        TimeUntilOver(AudioController::PlaySound(each.names, FX, each.interval));
        ASSERT_THAT(started, SizeIs(2));
        EXPECT_NEAR(started[0].time - begin, each.beforeA, frame);
        // The 1 taken off here is the length of "a", and the 0.5 below that of "b", which leaves
        // the bare pauses.
        EXPECT_NEAR(started[1].time - started[0].time - 1, each.beforeB, frame);
        EXPECT_NEAR(Time::realNow() - started[1].time - 0.5f, each.after, frame);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[missing]")));
}

TEST_F(RequestTest, AStartedRequestSteersItsSoundButKeepsItsShape) {
    AudioHandler request = AudioController::Play("a");
    // Converting the request to a float starts it and gives the length of the sound.
    EXPECT_FLOAT_EQ(float(request), 1);
    // Volume is passed on to the sound that plays, while the change of group is refused with an
    // error and the sound stays in FX.
    request.Volume(0.5f).LikeVoice();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Audio ► Can't be changed Group after start"));
    EXPECT_EQ(AudioController::GetGroup(FX).GetPlaying("a").Volume(), 0.5f);
    // A request that has started does not start a second sound.
    request.Playing();
    EXPECT_THAT(started, SizeIs(1));
}

TEST_F(RequestTest, APhraseMovesTheMouthUnlessVoicesAreMuted) {
    const Engine::Delegate<bool> mouth(this, [&](bool open) { heard.push_back(open ? "open" : "shut"); });
    TimeUntilOver(AudioController::Play("b").StartPhrase(mouth));
    AudioController::MuteStreams(VOICE, true);
    // With voices muted there is no sound at all, so the mouth is never opened and needs no
    // closing.
    EXPECT_FALSE(AudioController::Play("b").StartPhrase(mouth));
    EXPECT_THAT(heard, ElementsAre("open", "shut"));
    EXPECT_THAT(started, ElementsAre(FieldsAre("VOICE b", _)));
}

TEST_F(RequestTest, TheEditorTellsOfARequestThatWasNeverStarted) {
    Engine::Device::SetEditor(true);
    AudioController::PlaySound(AudioController::Names{"a", "b"});
    AudioController::Play("a").DisableWarning();
    // The one request to be reported: PlaySound starts its own, and the line above has turned the
    // warning off.
    AudioController::Play("a").Volume(0.5f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("did not call Start()"), HasSubstr("request_test.cpp"))));
}

// The name is taken by value because a coroutine outlives the call that made it; a reference to a
// temporary would dangle after the first wait.
Routine PlayAndWait(std::string name) {
    co_await AudioController::PlaySound(name);
}

TEST_F(RequestTest, ARoutineGoesOnTheFrameAfterItsSound) {
    const auto routine = Engine::Scheduler::Start(*this, PlayAndWait("b"));
    RunUntil([] { return !AudioController::IsSoundPlaying("b"); });
    EXPECT_TRUE(routine.isRunning());
    RunFrames();
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(RequestTest, RussianLinesAreSilentInEnglish) {
    SpecialAudioController::PlayVoice("pim-1");
    SpecialAudioController::PlaySound("a");
    EXPECT_THAT(started, IsEmpty());
    Languages::SetLanguage(Language::Russian);
    SpecialAudioController::PlayVoice("pim-1");
    EXPECT_THAT(started, ElementsAre(FieldsAre("VOICE pim-1", _)));
}

TEST_F(RequestTest, TheSameBackgroundMusicPlaysOnIntoTheNextScene) {
    for (int scene = 0; scene < 2; ++scene) {
        LoadScene(R"(
nodes:
  - name: Music
    BackgroundMusic: {_backgroundMusic: Sounds/NonLanguage/b, _volume: 0.5}
)");
        // "b" lasts 0.5 s, so in 2 s it loops several times. Neither a loop nor the second scene
        // may add a start event.
        Run(2);
    }
    EXPECT_THAT(started, ElementsAre(FieldsAre("MUSIC b", _)));
    EXPECT_EQ(AudioController::GetGroup(MUSIC).GetPlaying("b").Volume(), 0.5f);
}

}
