/*
 * Decodes each Ogg file under the content folder and checks every channel for level and for
 * clicks. A file tagged as looping is checked where its end meets its start, and any other must
 * fade out by its end. A second test checks the seam detector itself on a computed wave.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Sound {
    std::vector<std::vector<float>> channels;
    size_t rate = 0;
    bool loops = false;
};

/// A file that cannot be decoded to its end gives no channels.
Sound Decode(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};

    Sound sound;
    sound.channels.resize(ov_info(&file, -1)->channels);
    sound.rate = ov_info(&file, -1)->rate;
    const vorbis_comment* tags = ov_comment(&file, -1);
    // The tag has to match "LOOP=1" exactly, including case.
    sound.loops = std::count(tags->user_comments, tags->user_comments + tags->comments, std::string_view("LOOP=1")) > 0;

    float** block = nullptr;
    long count = 0;
    // The call returns samples per channel, 0 at the end and a negative number on an error. It
    // points block at one sample array per channel, and the inner loop steps through them in
    // order.
    while ((count = ov_read_float(&file, &block, 4096, nullptr)) > 0) {
        for (auto& channel : sound.channels) {
            channel.insert(channel.end(), *block, *block + count);
            ++block;
        }
    }
    ov_clear(&file);
    // A negative count discards what was already read, so a damaged file is reported and not
    // judged by its good part.
    return count == 0 ? sound : Sound{};
}

float PeakDecibels(std::span<const float> samples) {
    // The floor keeps silence away from log10(0) and makes it -120 dB. A peak of 0.5 gives about
    // -6 dB.
    float peak = 1e-6f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

/// Whether the step from the last sample to the first stands out from the steps on either side of it.
bool JumpsAtSeam(std::span<const float> samples) {
    // Needs at least 200 samples, since first and last must not reach past the span.
    // ExpectCleanChannel makes sure of more than 1000 before calling.
    constexpr size_t reach = 200;
    constexpr float inaudible = 0.004f;
    float usual = 0;
    for (auto side : {samples.first(reach), samples.last(reach)}) {
        for (size_t i = 1; i < reach; ++i) usual = std::max(usual, std::abs(side[i] - side[i - 1]));
    }
    // The limit grows with how steep the sound is near its ends: a usual step of 0.01 allows a
    // jump of 0.019. The fixed part keeps tiny steps in quiet passages from counting.
    return std::abs(samples.front() - samples.back()) > 1.5f * usual + inaudible;
}

void ExpectCleanChannel(std::span<const float> samples, bool loops) {
    ASSERT_GT(samples.size(), 1000u);
    EXPECT_GT(PeakDecibels(samples), -30) << "as good as silent";
    // -3 dB is a peak of about 0.71 of full scale, and the -30 dB above is about 0.03.
    EXPECT_LE(PeakDecibels(samples), -3) << "too close to clipping";
    if (loops) {
        EXPECT_FALSE(JumpsAtSeam(samples));
    } else {
        // The last 16 samples must stay below 0.01, or stopping there would be heard as a click.
        EXPECT_LT(PeakDecibels(samples.last(16)), -40) << "cut off while still sounding";
    }
}

TEST(SoundFiles, AreAudibleUnclippedAndFreeOfClicks) {
    int loops = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PIMLO_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path().string());
        const Sound sound = Decode(entry.path());
        // Stops the whole test at the first such file, because the music check below reads the
        // first channel.
        ASSERT_FALSE(sound.channels.empty()) << "cannot be decoded";
        for (const auto& channel : sound.channels) ExpectCleanChannel(channel, sound.loops);
        if (entry.path().stem().string().starts_with("music")) {
            EXPECT_TRUE(sound.loops);
            // Whole seconds, rounded down, so 39.9 seconds counts as 39 and fails.
            EXPECT_GE(sound.channels.front().size() / sound.rate, 40u) << "too short to be heard over and over";
        }
        loops += sound.loops;
    }
    // Guards against a lost tag, which would leave the seam check unused without any failure.
    EXPECT_GT(loops, 0) << "no seam was checked";
}

TEST(SoundFiles, SeamCheckTellsAWholeWaveFromACutOne) {
    constexpr size_t period = 200;
    std::vector<float> wave(10 * period);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.1f * std::sin(2 * std::numbers::pi_v<float> * i / period);
    // Ten whole periods end one ordinary step, about 0.003, before the start value. The limit here
    // is about 0.009.
    EXPECT_FALSE(JumpsAtSeam(wave));
    // Dropping 50 samples ends the wave near its lowest point, so the seam jumps by about 0.1.
    EXPECT_TRUE(JumpsAtSeam(std::span(wave).first(wave.size() - period / 4)));
}

}
