/*
 * Listens to the mixer through a recorder and measures loudness, pitch and clicks. Play puts a
 * clip on a new source, and Listen runs the game for a while and sums up the mixed sound as a
 * Heard. Each Listen also moves the sources on, by its seconds and one frame more, so the times in
 * a test add up to a place in the clip.
 */
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_output.h"
#include "support/engine_test.h"
#include "support/tones.h"

using namespace Engine;
using Testing::ToneClip;

namespace {

/// What a stretch of mixed sound was like.
struct Heard {
    /// Against one tone at full volume.
    float loudness = 0;
    // Counted on the left channel; silence gives 0.
    float hertz = 0;
    /// The greatest step between two samples: a click shows here.
    float jump = 0;
};

class MixingTest : public Testing::EngineTest {
protected:
    MixingTest() { SoundOutput::OpenRecorder(); }

    static Ref<AudioSource> Play(Asset<SoundClip> clip) {
        const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
        source->SetClip(std::move(clip));
        source->Play();
        return source;
    }

    /// Lets a frame pass first, in which the mixer glides to a new volume.
    static Heard Listen(float seconds) {
        RunFrames();
        SoundOutput::TakeRecording();
        Run(seconds);
        const SoundOutput::Recording mixed = SoundOutput::TakeRecording();

        Heard heard;
        double energy = 0;
        for (std::size_t i = 1; i < mixed.size(); ++i) {
            // The mean square of a sine is half its peak squared, so the two channels together
            // give the whole square. One tone on both sides thus has loudness 1.
            energy += mixed[i].left * mixed[i].left + mixed[i].right * mixed[i].right;
            // A tone rises through zero once per cycle. Each rise adds 1 / seconds, so 160 rises
            // in 0.4 s make 400 Hz, and one miscounted rise shifts that result by 2.5.
            if (mixed[i - 1].left < 0 && mixed[i].left >= 0) heard.hertz += 1 / seconds;
            heard.jump = std::max(heard.jump, std::abs(mixed[i].left - mixed[i - 1].left));
        }
        heard.loudness = float(std::sqrt(energy / double(mixed.size()))) / Testing::toneLevel;
        return heard;
    }
};

TEST_F(MixingTest, VolumesMultiplyAndMayExceedOne) {
    const auto source = Play(ToneClip("tone", 3));
    EXPECT_NEAR(Listen(0.2f).loudness, 1, 0.05f);
    source->volume = 2;
    EXPECT_NEAR(Listen(0.2f).loudness, 2, 0.1f);
    AudioListener::SetVolume(0.5f);
    // The volumes of source, listener and group multiply: 2 * 0.5 * 0.5 = 0.5.
    source->mixerGroup = std::make_shared<MixerGroup>(MixerGroup{"Quiet", 0.5f});
    EXPECT_NEAR(Listen(0.2f).loudness, 0.5f, 0.03f);
    source->mute = true;
    EXPECT_NEAR(Listen(0.2f).loudness, 0, 1e-3f);
}

TEST_F(MixingTest, WhatIsHeardFollowsPauseSeekAndPitch) {
    // The tones change at 2 s and 4 s, so the pitch heard tells where in the clip the mixer is.
    const auto source = Play(ToneClip("scale", {{2, 400}, {2, 600}, {2, 800}}));
    EXPECT_NEAR(Listen(1.5f).hertz, 400, 10);
    AudioListener::SetPaused(true);
    // Three seconds of pause must not move the sound on. It still stands near 1.5 s, so the next
    // 0.4 s are at 400 Hz, and the short run after that carries it past 2 s into the 600 Hz tone.
    EXPECT_NEAR(Listen(3).loudness, 0, 1e-3f);
    AudioListener::SetPaused(false);
    EXPECT_NEAR(Listen(0.4f).hertz, 400, 10);
    Run(0.1f);
    EXPECT_NEAR(Listen(0.4f).hertz, 600, 10);

    source->SetTime(4.2f);
    EXPECT_NEAR(Listen(0.4f).hertz, 800, 10);
    // Pitch changes speed and tone together: 800 * 1.5 = 1200.
    source->pitch = 1.5f;
    EXPECT_NEAR(Listen(0.4f).hertz, 1200, 10);
    source->node().DestroyNow();
    EXPECT_NEAR(Listen(0.1f).loudness, 0, 1e-3f);
    EXPECT_EQ(SoundOutput::voiceCount(), 0u);
}

TEST_F(MixingTest, ALoopHasNoSeamAndEndsWithItsRound) {
    // A quarter second at 200 Hz is exactly 50 cycles, so the end of the clip runs smoothly into
    // its start. A gap or a bad joint would show in the loudness or in the jump, over some twelve
    // rounds.
    const auto source = Play(ToneClip("hum", {{0.25f, 200}}));
    source->loop = true;
    const Heard heard = Listen(3.1f);
    EXPECT_NEAR(heard.loudness, 1, 0.03f);
    EXPECT_LT(heard.jump, 0.02f);

    source->loop = false;
    // With looping off, the round under way is played out, which takes a quarter second at most.
    RunUntil([&] { return !source->isPlaying(); }, 0.25f);
    EXPECT_NEAR(Listen(0.5f).loudness, 0, 1e-3f);
}

TEST_F(MixingTest, ASoundIsHeardToItsEndWhenTheDeviceLags) {
    const auto source = Play(ToneClip("word", 0.5f));
    RunFrames();
    // The game catches up after a stall: ticks pass, and the device has had no time.
    while (source->isPlaying()) AudioSource::AdvanceAll();
    // By the game's clock the sound is over, but the mixer has played only its beginning. Stop on
    // a source that has already ended must not cut off the voice, which is still heard in full for
    // the next 0.4 s.
    source->Stop();
    EXPECT_NEAR(Listen(0.4f).loudness, 1, 0.05f);
    Run(0.2f);
    EXPECT_EQ(SoundOutput::voiceCount(), 0u);
}

TEST_F(MixingTest, HundredsOfSourcesAreAllHeard) {
    const auto clip = ToneClip("tone", 0.3f);
    // The sources start together with the same clip, so their samples add up in step: 400 * 1/400
    // = 1. If only some of them were mixed, the loudness would fall in proportion.
    for (int i = 0; i < 400; ++i) Play(clip)->volume = 1.f / 400;
    EXPECT_NEAR(Listen(0.1f).loudness, 1, 0.05f);
}

}
