/*
 * Plays an AudioSource under simulated frames and checks its own clock: when it counts as playing,
 * where it stands and when it ends. The fixture gives the source a clip of one second, and
 * FramesToEnd turns the time until it stops into ticks, so 60 stands for the whole clip. Apart
 * from the last test, which opens a recorder, the tests open no sound output, so the ends they see
 * come from the source's timekeeping alone.
 */
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_output.h"
#include "support/engine_test.h"
#include "support/tones.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ToneClip;

namespace {

class AudioSourceTest : public Testing::EngineTest {
protected:
    AudioSourceTest() { source->SetClip(ToneClip("second", 1)); }

    // Runs the game until the source stops and rounds the elapsed seconds to whole ticks, so a
    // quarter second comes out as 15.
    int FramesToEnd() {
        return RoundToInt(RunUntil([&] { return !source->isPlaying(); }) * Time::ticksPerSecond);
    }

    Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, TakesItsLengthOverItsPitchWithNoDeviceMutedAndAtTimeScaleZero) {
    source->mute = true;
    Time::SetScale(0);
    // A round lasts the clip's length over the size of the pitch: 60 / 2 = 30 and 60 / 0.5 = 120.
    // The sign does not count, so -1 takes 60 like 1.
    for (const auto& [pitch, frames] : {std::pair{1.f, 60}, {2.f, 30}, {0.5f, 120}, {-1.f, 60}}) {
        source->pitch = pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(FramesToEnd(), frames) << pitch;
        EXPECT_EQ(source->samplePosition(), 0);
    }
    EXPECT_EQ(SoundOutput::voiceCount(), 0u);
}

TEST_F(AudioSourceTest, NeverLooksEndedWhileHeld) {
    // Three ways to hold the clock. Each is called with true to hold and with false to let go.
    const std::function<void(bool)> ways[] = {
        [&](bool hold) { hold ? source->Pause() : source->Resume(); },
        [&](bool hold) { AudioListener::SetPaused(hold); },
        [&](bool hold) { source->pitch = hold ? 0 : 1; },
    };
    for (const auto& hold : ways) {
        source->Play();
        hold(true);
        // Two seconds are twice the clip, so a clock that ran on while held would have ended by
        // now. All 60 frames must still be left afterwards.
        Run(2);
        EXPECT_TRUE(source->isPlaying());
        hold(false);
        EXPECT_EQ(FramesToEnd(), 60);
    }

    AudioListener::SetPaused(true);
    source->ignoreListenerPause = true;
    source->Play();
    EXPECT_EQ(FramesToEnd(), 60);
}

TEST_F(AudioSourceTest, SeeksLoopsAndStartsOver) {
    // A place set before Play is kept, so only 0.25 s, or 15 frames, remain.
    source->SetTime(0.75f);
    source->Play();
    EXPECT_EQ(FramesToEnd(), 15);

    source->loop = true;
    source->Play();
    // Two full rounds and half of a third have passed. Play on a source that is already playing
    // then goes back to 0.
    Run(2.5f);
    EXPECT_EQ(source->time(), 0.5f);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    // The source stands at 0.25 s of its second round. With looping off it finishes that round:
    // 0.75 s, or 45 frames.
    Run(1.25f);
    source->loop = false;
    EXPECT_EQ(FramesToEnd(), 45);

    source->Play();
    // A time past the end is accepted, and the source ends on the next tick.
    source->SetTime(99);
    EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(AudioSourceTest, PlaysFromASceneWhileEnabledAndTellsOfEachStart) {
    std::vector<std::string> started;
    const Object listener;
    AudioSource::OnStarted.Add(&listener, [&](const AudioSource& each) { started.push_back(each.clip()->name()); });
    AddContent("Chimes/ding.ogg", Testing::EncodeTones({{}}));
    LoadScene("nodes: [{name: Bell, AudioListener: {}, AudioSource: {clip: Chimes/ding, loop: true}}]");
    const Ref<AudioSource> bell = Get<AudioSource>("Bell");
    Run(3);
    EXPECT_TRUE(bell->isPlaying());

    bell->node().SetActive(false);
    // Play on an inactive node starts nothing and warns with the clip's name. Activating the node
    // starts the sound, which is the second "ding"; the first came from loading the scene.
    bell->Play();
    EXPECT_FALSE(bell->isPlaying());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("ding")));
    bell->node().SetActive(true);
    EXPECT_THAT(started, ElementsAre("ding", "ding"));
}

// The source is taken by value, so the coroutine keeps its own Ref across the await. The counter
// is a bare pointer and must outlive the routine.
Routine PlayThrough(Ref<AudioSource> source, int* ends) {
    source->Play();
    co_await source->finished();
    ++*ends;
}

TEST_F(AudioSourceTest, ARoutineAwaitsItsEndOrItsDestruction) {
    const Ref<Component> host = Node::Create("Host")->Add<Component>();
    int ends = 0;
    host->StartRoutine(PlayThrough(source, &ends));
    RunFrames(59);
    EXPECT_EQ(ends, 0);
    RunFrames();
    EXPECT_EQ(ends, 1);

    host->StartRoutine(PlayThrough(source, &ends));
    // Destroying the source also resumes whoever awaits it. The routine runs on another node, so
    // it is still there to be resumed.
    source->node().DestroyNow();
    RunFrames();
    EXPECT_EQ(ends, 2);
}

TEST_F(AudioSourceTest, ListingReadsNoClipAndADamagedOneEndsAtOnceWithOneError) {
    AddContent("Chimes/broken.ogg", "not a sound");
    AddContent("Chimes/low/dong.ogg", Testing::EncodeTones({{0.5f}}));
    AddContent("Chimes2/other.ogg", "");
    // The listing goes down into "low" but does not take in "Chimes2", which only shares the first
    // letters. The damaged clip is listed too, and no error is logged yet.
    const auto clips = SoundClip::LoadFolder("Chimes");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->name(), "dong");
    EXPECT_EQ(clips[1]->length(), 0.5f);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_THROW(SoundClip::Check("Chimes2/other"), DataError);

    SoundOutput::OpenRecorder();
    source->SetClip(clips[0]);
    source->loop = true;
    // Even with looping on, the damaged clip ends after one frame each time. Two rounds leave a
    // single error, so the second play does not report again.
    for (int round = 0; round < 2; ++round) {
        source->Play();
        EXPECT_EQ(FramesToEnd(), 1);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Chimes/broken.ogg")));
}

}
