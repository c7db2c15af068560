#pragma once

#include "engine/scene/resources.h"
#include "engine/sound/ogg_decoder.h"

namespace Engine {

/// A sound. Only a voice that plays it decodes it, from its file as it goes; a clip keeps no bytes of a file on disk,
/// only its length. A clip that cannot be read logs one error and has no length.
class SoundClip final : public Resource {
public:
    SoundClip() = default;
    /// A clip with bytes of its own, which outlives the package that they came from.
    SoundClip(std::string name, std::string oggBytes);

    static Asset<SoundClip> Load(const std::string& name);
    /// Every clip in and below a folder such as "Sounds/NonLanguage", in order of name. Reads none of them.
    static std::vector<Asset<SoundClip>> LoadFolder(std::string folder);
    /// For the content check: throws unless the named clip can be read.
    static void Check(const std::string& name);

    /// In seconds.
    float length() const { return float(double(samples()) / frequency()); }
    /// Counted in one channel.
    std::int64_t samples() const { return format().samples; }
    int frequency() const { return format().frequency; }

    /// A decoder at the clip's start. Throws when the file has gone.
    OggDecoder Open() const;

    static constexpr char ending[] = ".ogg";

private:
    struct Format {
        std::int64_t samples = 0;
        int frequency = 44100;
    };

    const Format& format() const;
    Format ReadFormat() const;

    /// Only for a clip made with bytes of its own.
    OggData bytes_;
    mutable std::optional<Format> format_;
};

}
