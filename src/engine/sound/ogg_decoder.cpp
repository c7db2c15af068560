/*
 * Decodes Ogg Vorbis through libvorbisfile, from memory or from a file on disk. Both constructors
 * make a C file handle and pass it to `Open`, after which the stream owns it until the destructor
 * clears it. `Read` goes on from where the last read or `Seek` left off.
 */
#include "engine/sound/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace Engine {

OggDecoder::OggDecoder(OggData encoded) : data(std::move(encoded)), stream(std::make_unique<OggVorbis_File>()) {
    // The handle reads straight from these bytes without a copy, so `data` must live as long as
    // the stream.
    std::FILE* file = fmemopen(const_cast<char*>(data->data()), data->size(), "rb");
    if (!file) throw std::runtime_error(std::strerror(errno));
    Open(file);
}

OggDecoder::OggDecoder(const std::filesystem::path& path) : stream(std::make_unique<OggVorbis_File>()) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error(std::strerror(errno));
    Open(file);
}

OggDecoder::OggDecoder(OggDecoder&&) noexcept = default;

void OggDecoder::Open(std::FILE* file) {
    // The stream owns the file only once it has opened.
    if (ov_open(file, stream.get(), nullptr, 0) != 0) {
        std::fclose(file);
        throw std::runtime_error("it is not Ogg Vorbis");
    }
}

OggDecoder::~OggDecoder() {
    // A decoder that was moved from has no stream left to clear.
    if (stream) ov_clear(stream.get());
}

int OggDecoder::frequency() const {
    return int(ov_info(stream.get(), 0)->rate);
}

std::int64_t OggDecoder::frameCount() const {
    // The library answers with a negative number on failure, which becomes 0.
    return std::max<std::int64_t>(ov_pcm_total(stream.get(), -1), 0);
}

void OggDecoder::Seek(std::int64_t frame) {
    ov_pcm_seek(stream.get(), frame);
}

std::size_t OggDecoder::Read(std::span<Frame> frames) {
    std::size_t filled = 0;
    while (filled < frames.size()) {
        float** channels = nullptr;
        const long count = ov_read_float(stream.get(), &channels, int(frames.size() - filled), nullptr);
        // A gap in the data is skipped; the end or another error stops the reading.
        if (count == OV_HOLE) continue;
        if (count <= 0) break;

        const float* left = channels[0];
        // Mono goes to both sides, and channels past the second are dropped.
        const float* right = channels[ov_info(stream.get(), -1)->channels > 1 ? 1 : 0];
        for (long index = 0; index < count; ++index) frames[filled++] = {left[index], right[index]};
    }
    return filled;
}

}
