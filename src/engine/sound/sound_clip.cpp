/*
 * Finds sound clips among the resources and opens decoders on them. A clip made from bytes reads
 * those; another looks for its file by name at each `Open`, so decoders share no reading position.
 * The format is read when first asked for and then kept.
 */
#include "engine/sound/sound_clip.h"

#include "engine/core/log.h"

namespace Engine {

SoundClip::SoundClip(std::string name, std::string oggBytes)
    : bytes_(std::make_shared<const std::string>(std::move(oggBytes))) {
    resourceName = std::move(name);
}

Asset<SoundClip> SoundClip::Load(const std::string& name) {
    return Resources::Contains(name + ending) ? std::make_shared<SoundClip>() : nullptr;
}

std::vector<Asset<SoundClip>> SoundClip::LoadFolder(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    std::vector<Asset<SoundClip>> clips;
    for (const std::string& name : Resources::List(folder, ending)) clips.push_back(Resources::Load<SoundClip>(name));
    return clips;
}

void SoundClip::Check(const std::string& name) {
    // Goes past `format()`, so that the error reaches the caller.
    Resources::Load<SoundClip>(name)->ReadFormat();
}

OggDecoder SoundClip::Open() const {
    if (bytes_) return OggDecoder(bytes_);
    if (const auto file = Resources::FileOf(resourceName + ending)) return OggDecoder(*file);
    // From a package: read whole for as long as the decoder lives.
    auto bytes = Resources::Read(resourceName + ending);
    if (!bytes) throw std::runtime_error("the file is missing");
    return OggDecoder(std::make_shared<const std::string>(std::move(*bytes)));
}

const SoundClip::Format& SoundClip::format() const {
    if (!format_) {
        // Set before the reading, so a clip that cannot be read keeps the default format and is
        // not tried again at each call.
        format_ = Format();
        Guarded([&] { format_ = ReadFormat(); });
    }
    return *format_;
}

SoundClip::Format SoundClip::ReadFormat() const {
    try {
        const OggDecoder decoder = Open();
        return {decoder.frameCount(), decoder.frequency()};
    } catch (const std::runtime_error& error) {
        // Names the file, which the decoder's own messages do not.
        throw DataError(fmt::format("{}{}: {}", resourceName, ending, error.what()));
    }
}

}
