#include "audio/sound_request.h"

#include "audio/streams/audio_stream.h"

namespace Zelk::Audio {

float SoundRequest::CalculateFullLength() const {
    float length = AudioStream::nominalLength;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) length += intervals[i];
        // The end of a clip is noticed up to a frame late.
        if (audio_clips[i]) length += audio_clips[i]->length() / std::abs(pitch) + Time::delta();
    }
    return length;
}

}
