#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace Engine {

/// The bytes of an Ogg file, shared by all who read them.
using OggData = std::shared_ptr<const std::string>;

/// Reads Ogg Vorbis a piece at a time, always as stereo. Opening reads only the headers.
class OggDecoder {
public:
    struct Frame {
        float left, right;
    };

    /// Each throws when the data is not Ogg Vorbis.
    explicit OggDecoder(OggData data);
    /// Reads the file as it goes, so that it never lies whole in memory; throws also when it cannot be opened.
    explicit OggDecoder(const std::filesystem::path& file);
    OggDecoder(OggDecoder&&) noexcept;
    OggDecoder& operator=(OggDecoder&&) = delete;
    ~OggDecoder();

    int frequency() const;
    std::int64_t frameCount() const;

    void Seek(std::int64_t frame);
    /// Answers how many frames it filled: fewer than asked for only at the end.
    std::size_t Read(std::span<Frame> frames);

private:
    void Open(std::FILE* file);

    /// Empty when reading from a file.
    OggData data;
    std::unique_ptr<OggVorbis_File> stream;
};

}
