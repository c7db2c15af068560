/*
 * Synthesises sine tones and encodes them in memory as a mono Vorbis stream in Ogg pages. Building
 * an encoder writes the headers, adding tones hands over their samples in order, and finishing
 * turns the samples into packets and pages. Finishing marks the end of the stream, so it must come
 * once, after the last tone.
 */
#include "support/tones.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace Testing {

namespace {

constexpr int frequency = 24000;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, 1, frequency, 0.6f);
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);

        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Vorbis audio has to begin on a fresh page, so the headers are flushed before any sample
        // is added.
        FlushPages();
    }

    // The state points to the info and the block to the state, so the info is cleared last.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    void Add(Tone tone) {
        // Half a second gives 12000 samples. The count must be above zero, because writing zero
        // samples ends the stream.
        const int count = int(std::lround(tone.seconds * frequency));
        float* samples = vorbis_analysis_buffer(&analysis, count)[0];
        for (int index = 0; index < count; ++index)
            samples[index] = toneLevel * float(std::sin(2 * std::numbers::pi * tone.hertz * index / frequency));
        vorbis_analysis_wrote(&analysis, count);
    }

    std::string Finish() {
        // Zero samples mark the end, which makes the encoder give out the tail it would otherwise
        // hold back.
        vorbis_analysis_wrote(&analysis, 0);
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        FlushPages();
        return bytes;
    }

private:
    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            // A page points into the stream's own buffers, so its bytes are copied before the next
            // flush.
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state analysis;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}

std::string EncodeTones(const std::vector<Tone>& tones) {
    Encoder encoder;
    for (const Tone tone : tones) encoder.Add(tone);
    return encoder.Finish();
}

Engine::Asset<Engine::SoundClip> ToneClip(std::string name, const std::vector<Tone>& tones) {
    return std::make_shared<Engine::SoundClip>(std::move(name), EncodeTones(tones));
}

}
