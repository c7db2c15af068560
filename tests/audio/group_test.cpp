/*
 * Checks how a group's volume, mute and stop calls reach the sounds playing in it, and which of
 * these settings are stored. Results are read in three ways: from the recorded mix, from the
 * fields of the AudioSource behind a sound, and from Preferences after a reload. Tests of stored
 * settings write the preferences first and then start sounds, since the values have to be picked
 * up by the groups.
 */
#include "audio/group_queries.h"
#include "audio_test.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/sound/sound_output.h"
#include "framework/ads/ads_interop.h"

using namespace testing;
using Engine::Preferences;
using Engine::SoundOutput;
using Zelk::ADS::Core::AdsInterop;

namespace {

class GroupTest : public Testing::AudioTest {
protected:
    /// Of what is mixed in the next moment, against one tone at full volume.
    static float Loudness() {
        // Needs an open recorder. The frames let a change just made reach the mix, and the first
        // TakeRecording is thrown away so that older sound does not count.
        RunFrames(3);
        SoundOutput::TakeRecording();
        Run(0.2f);
        const SoundOutput::Recording mixed = SoundOutput::TakeRecording();
        double energy = 0;
        for (const auto& sample : mixed) energy += sample.left * sample.left + sample.right * sample.right;
        // The root of the mean energy grows in proportion to volume, so a tone at half volume
        // gives half the result. An empty recording would give 0 / 0, and NaN fails every
        // EXPECT_NEAR.
        return float(std::sqrt(energy / double(mixed.size()))) / Testing::toneLevel;
    }
};

TEST_F(GroupTest, EachGroupIsHeardAtItsOwnGain) {
    SoundOutput::OpenRecorder();
    for (const auto& [group, gain] : {std::pair{FX, 0.8f}, {VOICE, 1.f}, {MUSIC, 0.3f}}) {
        const PlayingSound sound = AudioController::PlaySound("long", group);
        EXPECT_NEAR(Loudness(), gain, 0.03f);
        sound.Volume(0.5f);
        AudioController::SetStreamsVolume(group, 0.5f);
        // Three factors multiply: the group's own gain, the sound's 0.5 and the group's 0.5. For
        // FX that is 0.8 * 0.5 * 0.5 = 0.2.
        EXPECT_NEAR(Loudness(), gain / 4, 0.02f);
        // The mute also clears the way for the next group: "long" lasts 4 s and would otherwise
        // still be in the mix.
        AudioController::MuteStreams(group, true);
        EXPECT_NEAR(Loudness(), 0, 1e-3f);
    }
}

TEST_F(GroupTest, StoredVolumesAndMutesHoldFromTheStart) {
    Preferences::SetFloat("ZelkMainVolume", 0.005f);
    Preferences::SetFloat("zelkgroupvolumeVOICE", 0.25f);
    Preferences::SetInt("zelkgroupmutedMUSIC", 1);

    EXPECT_EQ(AudioController::GetVolume(), 0.005f);
    // A stored main volume of 0.005 already counts as muted for the ads, though GetVolume returns
    // it unrounded.
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_EQ(AudioController::PlayVoice("a").TryGetSource()->volume, 0.25f);
    EXPECT_TRUE(AudioController::PlayMusic("a").TryGetSource()->mute);
    EXPECT_TRUE(Zelk::Audio::Common::IsGroupSettingsMuted(MUSIC));
    EXPECT_FALSE(Zelk::Audio::Common::IsGroupSettingsMuted(VOICE));
}

TEST_F(GroupTest, ADamagedStoredVolumePlaysTheGroupAtItsDefaultWithAWarning) {
    // Written to the file directly, so that the values arrive as a damaged file would bring them:
    // one above the range, one too large for a float and one negative.
    Engine::Files::Write(Preferences::file(),
                         R"({"zelkgroupvolumeFX": 50.0, "zelkgroupvolumeVOICE": 1e40, "zelkgroupvolumeMUSIC": -0.5})");
    Preferences::Reload();

    // Each group falls back to its own gain: 0.8, 1 and 0.3.
    EXPECT_EQ(AudioController::PlaySound("a", FX).TryGetSource()->volume, 0.8f);
    EXPECT_EQ(AudioController::PlayVoice("a").TryGetSource()->volume, 1);
    EXPECT_EQ(AudioController::PlayMusic("a").TryGetSource()->volume, 0.3f);
    EXPECT_EQ(log.warnings.size(), 3u);
    for (const char* group : {"FX", "VOICE", "MUSIC"})
        EXPECT_THAT(log.warnings, Contains(HasSubstr(fmt::format("Audio group {}:", group))));
}

TEST_F(GroupTest, OnlyWhatIsSavedIsStoredOrToldToTheAds) {
    AudioController::Mute(true);
    // Neither this call nor the one before asks for saving, so the ads must not hear of the mute.
    AudioController::MuteStreams(FX, true);
    EXPECT_FALSE(AdsInterop::muteSounds());
    EXPECT_FALSE(AudioController::IsEnabledSounds());

    AudioController::Mute(true, true);
    AudioController::SetSoundsVolume(0.5f, true);
    // EnableMusic stores its mute without a save argument, but writes no volume for MUSIC.
    AudioController::EnableMusic(false);
    RunFrames();
    Preferences::Reload();
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_EQ(Preferences::GetFloat("ZelkMainVolume", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("zelkgroupvolumeVOICE"), 0.5f);
    EXPECT_EQ(Preferences::GetInt("zelkgroupmutedMUSIC"), 1);
    // The FX mute from the start of the test is still unsaved, and saving other settings must not
    // carry it along.
    EXPECT_FALSE(Preferences::HasKey("zelkgroupmutedFX"));
    EXPECT_FALSE(Preferences::HasKey("zelkgroupvolumeMUSIC"));
}

TEST_F(GroupTest, AFadeOfOneSecondTakesFiveStepsOfRealTime) {
    auto& voices = AudioController::GetGroup(VOICE);
    std::vector<float> steps;
    voices.OnGroupVolumeChanged.Add(this, [&](float volume) { steps.push_back(volume); });
    Time::SetScale(0);

    // The group is at 1 already, so this fade has nothing to change and reports no step.
    voices.SetVolume(1, 1.f);
    EXPECT_THAT(steps, IsEmpty());
    voices.SetVolume(0, 1.f);
    Run(0.5f);
    // Steps are 0.2 s apart and the first comes at once, at 0, 0.2 and 0.4 s, which makes three
    // within 0.5 s. The time scale is 0, so real time alone drives them.
    EXPECT_THAT(steps, SizeIs(3));
    Run(2);
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-5f), {0.8f, 0.6f, 0.4f, 0.2f, 0.f}));
    EXPECT_EQ(voices.Volume(), 0);
}

TEST_F(GroupTest, UnmutingAGroupLeavesASoundThatMutedItself) {
    // Two mutes meet here: the sound's own and the group's. Lifting the group's mute must leave
    // the first one in place.
    const auto own = AudioController::PlaySound("a").Mute(true).TryGetSource();
    const auto other = AudioController::PlaySound("a").TryGetSource();
    AudioController::EnableSounds(false);
    AudioController::EnableSounds(true);
    EXPECT_TRUE(own->mute);
    EXPECT_FALSE(other->mute);
}

TEST_F(GroupTest, NewMusicStopsTheOldUnlessSomeoneAwaitsItsEnd) {
    const PlayingSound first = AudioController::PlayMusic("a");
    // The completion listener makes the difference. The track without one gives way to new music,
    // while this one plays on and an error is logged instead.
    const PlayingSound awaited = AudioController::PlayMusic("long", 1, false).OnComplete(Note("complete"));
    EXPECT_FALSE(first);

    EXPECT_TRUE(AudioController::PlayMusic("b"));
    EXPECT_TRUE(awaited);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Audio ► [MUSIC] Sound long cannot be stopped due to SOLO")));
}

TEST_F(GroupTest, StopsReachEveryStreamAndOutsidePlayers) {
    for (int i = 0; i < 3; ++i) AudioController::PlaySound("long", Node::Create("Radio")->Add<Engine::AudioSource>());
    AudioController::PlaySound("a");
    // This sequence is still at "long" with "a" queued behind it, and a stop by the name "a"
    // reaches it too.
    AudioController::Play({"long", "a"}).LikeVoice().Start();
    auto& effects = AudioController::GetGroup(FX);
    // An outside player answers by adding to the count, here 1 for the name "a".
    const auto playsOne = [](const std::string& name, int& count) { count += name == "a"; };
    effects.OnStopSound.Add(playsOne);

    EXPECT_EQ(AudioController::StopSound(""), 0);
    // The three are the FX stream, the VOICE sequence and the outside player.
    EXPECT_EQ(AudioController::StopSound("a"), 3);
    EXPECT_FALSE(AudioController::IsSoundPlaying("a", FX));
    effects.OnSoundPlayingRequest.Add(playsOne);
    // No stream plays "a" any more; the listener's answer alone makes this true.
    EXPECT_TRUE(AudioController::IsSoundPlaying("a", FX));

    // What is left are the three sounds on the callers' own sources, and Release has to end those
    // too.
    EXPECT_THAT(effects.GetAllPlaying(), SizeIs(3));
    AudioController::Release(FX);
    EXPECT_THAT(effects.GetAllPlaying(), IsEmpty());
}

TEST_F(GroupTest, PitchCanFollowTheTimeScale) {
    AudioController::GetGroup(FX).SetHandleTimeScale(true);
    const PlayingSound sound = AudioController::PlaySound("long");
    Time::SetScale(4);
    // At four times the speed the 4 s tone is over in 1 s.
    EXPECT_NEAR(TimeUntilOver(sound), 1, 2 * frame);
}

TEST_F(GroupTest, TheEditorWarnsOfTheSeventeenthStream) {
    Engine::Device::SetEditor(true);
    for (int i = 0; i < 16; ++i) AudioController::PlaySound("a");
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_TRUE(AudioController::PlaySound("a"));
    // The seventeenth sound still plays; the report is only a warning to the editor. Its list
    // counts from 0, so "15." is the sixteenth stream.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Too many [16] sound streams"), HasSubstr("15. a\n"))));
}

}
