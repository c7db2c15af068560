#pragma once

#include "audio/sound_request.h"

namespace Zelk::Audio {

class AudioStream;

/// Plays clips one after another on a stream, from its construction until it completes the stream or is destroyed.
class AudioSequenceStream final : public Engine::Object {
public:
    AudioSequenceStream(AudioStream& stream, const SoundRequest& request);

    /// The passes left, counting the one under way; negative for no end.
    int repeats;

    /// Of one pass, without the pause after its last clip.
    float length() const { return length_; }
    bool Contains(std::string_view clip_name) const;
    std::vector<std::string> clipNames() const;

    /// Goes back to the first pause, once the present clip or pause is over.
    void Reset();

private:
    Routine Run();

    AudioStream& stream;
    std::vector<Clip> clips;
    std::vector<float> intervals;
    float length_;
    std::size_t index = 0;
    /// The pause before the clip at `index` is still due.
    bool delayNow = true;
};

}
