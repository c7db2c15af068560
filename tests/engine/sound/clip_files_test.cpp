/*
 * Checks that a clip read from a file on disk sounds the same as one decoded from bytes in memory.
 * The first test compares the decoders themselves, frame by frame. The fixture then writes a clip
 * into a folder, mounts it and opens a recorder, so that the other tests can compare what the
 * mixer gives out. Record belongs right after Play: it skips one frame and takes the next second,
 * so two recordings made this way line up sample by sample.
 */
#include "engine/platform/files.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/ogg_decoder.h"
#include "engine/sound/sound_output.h"
#include "support/engine_test.h"
#include "support/tones.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reads from the decoder's present place to its end. A read may fill only part of the chunk, so
// just the first count frames are taken over, and a count of zero ends the loop.
std::vector<OggDecoder::Frame> ReadAll(OggDecoder& decoder) {
    std::vector<OggDecoder::Frame> frames, chunk(4410);
    while (const std::size_t count = decoder.Read(chunk))
        frames.insert(frames.end(), chunk.begin(), chunk.begin() + count);
    return frames;
}

// Both channels must match exactly. No tolerance is needed, as the same bytes are decoded on both
// sides.
bool operator==(const std::vector<OggDecoder::Frame>& a, const std::vector<OggDecoder::Frame>& b) {
    return std::ranges::equal(a, b, [](auto x, auto y) { return x.left == y.left && x.right == y.right; });
}

TEST(OggFiles, ReadAsTheyGoDecodeAsTheirBytesDo) {
    const std::string bytes = Testing::EncodeTones({{0.5f, 300}, {0.7f, 500}});
    const Files::Path file = Files::cacheFolder() / "scale.ogg";
    Files::Write(file, bytes);

    OggDecoder fromMemory(std::make_shared<const std::string>(bytes)), fromFile(file);
    EXPECT_EQ(fromFile.frequency(), fromMemory.frequency());
    EXPECT_EQ(fromFile.frameCount(), fromMemory.frameCount());
    const auto all = ReadAll(fromMemory);
    EXPECT_EQ(std::int64_t(all.size()), fromMemory.frameCount());
    EXPECT_TRUE(ReadAll(fromFile) == all);

    // Moved into a voice, a decoder goes on from its place.
    for (OggDecoder* decoder : {&fromMemory, &fromFile}) decoder->Seek(20000);
    OggDecoder movedFile(std::move(fromFile));
    EXPECT_TRUE(ReadAll(movedFile) == ReadAll(fromMemory));

    // The constructor itself throws, both for a missing file and for one that holds no sound.
    EXPECT_THROW(OggDecoder(Files::cacheFolder() / "none.ogg"), std::runtime_error);
    Files::Write(file, "not a sound");
    EXPECT_THROW(OggDecoder{file}, std::runtime_error);
}

class ClipFiles : public Testing::EngineTest {
protected:
    ClipFiles() {
        // The folder and the bytes are declared further down, but members are initialised before
        // the constructor's body runs, so both are ready here.
        Files::Write(folder / "Chimes/hum.ogg", bytes);
        Resources::MountFolder(folder);
        SoundOutput::OpenRecorder();
    }

    static Ref<AudioSource> Play(Asset<SoundClip> clip) {
        const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
        source->SetClip(std::move(clip));
        source->Play();
        return source;
    }

    /// A second of what is mixed, from the frame after the sounds start.
    static SoundOutput::Recording Record() {
        RunFrames();
        // Taking the recording also empties it, so what was mixed in the first frame is thrown
        // away here.
        SoundOutput::TakeRecording();
        Run(1);
        return SoundOutput::TakeRecording();
    }

    // The root of twice the mean square is the peak of a sine, so one tone at toneLevel gives
    // about 1. Only the left channel is measured, and the recording must not be empty.
    static float Loudness(const SoundOutput::Recording& mixed) {
        double energy = 0;
        for (const auto frame : mixed) energy += frame.left * frame.left;
        return float(std::sqrt(2 * energy / double(mixed.size()))) / Testing::toneLevel;
    }

    const Files::Path folder = Files::cacheFolder() / "content";
    // Three tones of 0.4 s make 1.2 s. Their pitches differ, so reading from a wrong place in the
    // file would change the samples.
    const std::string bytes = Testing::EncodeTones({{0.4f, 300}, {0.4f, 700}, {0.4f, 500}});
};

// A clip of a file on disk keeps only its length; each voice reads the file as it plays.
TEST_F(ClipFiles, AreHeardAsFromTheirBytesAsOftenAndAsManyAtOnceAsPlayed) {
    const auto clip = Resources::Load<SoundClip>("Chimes/hum");
    // Makes sure the clip does lie in a file on disk; otherwise the comparison below would not
    // test reading from one.
    ASSERT_TRUE(Resources::FileOf("Chimes/hum.ogg"));
    EXPECT_FLOAT_EQ(clip->length(), 1.2f);

    const auto inMemory = std::make_shared<SoundClip>("hum", bytes);
    Play(inMemory);
    const SoundOutput::Recording expected = Record();
    RunUntil([] { return SoundOutput::voiceCount() == 0; }, 2);
    // Guards against a hollow success, in which silence is compared with silence.
    ASSERT_GT(Loudness(expected), 0.5f);

    for (int round = 0; round < 2; ++round) {
        const auto source = Play(clip);
        const SoundOutput::Recording heard = Record();
        ASSERT_EQ(heard.size(), expected.size());
        float most = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
            most = std::max(most, std::abs(heard[i].left - expected[i].left));
        EXPECT_LT(most, 1e-6f) << round;
        // Waits for the voice as well as the source, so that the next round's recording holds one
        // sound only.
        RunUntil([&] { return !source->isPlaying() && SoundOutput::voiceCount() == 0; }, 2);
    }

    Play(clip);
    // The second voice starts 0.3 s after the first, so for most of the recording they play
    // different tones. Such tones add in energy: two at level 1 give about the root of 2, or 1.41,
    // while a lone voice stays near 1, below the lower bound.
    Run(0.3f);
    Play(clip);
    RunFrames();
    EXPECT_EQ(SoundOutput::voiceCount(), 2u);
    const float both = Loudness(Record());
    EXPECT_GT(both, 1.2f);
    EXPECT_LT(both, 1.7f);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(ClipFiles, WhoseFileHasGoneAreNotHeardAndSaySo) {
    const auto clip = Resources::Load<SoundClip>("Chimes/hum");
    // The length is asked for while the file is still there; the source goes by it after the file
    // has gone.
    EXPECT_FLOAT_EQ(clip->length(), 1.2f);
    Files::Delete(folder / "Chimes/hum.ogg");

    const auto source = Play(clip);
    // No voice starts without the file, yet the source's clock runs on. Record uses up one frame
    // and one second of the 1.2 s, so about 0.18 s are left for the last check below.
    EXPECT_NEAR(Loudness(Record()), 0, 1e-3f);
    EXPECT_EQ(SoundOutput::voiceCount(), 0u);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("\"hum\" will not be heard")));
    // It still keeps its time and ends when its length says.
    EXPECT_NEAR(RunUntil([&] { return !source->isPlaying(); }, 1), 0.2f, 0.02f);
}

}
