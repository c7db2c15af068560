/*
 * Steps through a request's clips as a coroutine, taking pauses and clips in turn, and hands each
 * clip to the stream that the sequence plays on. The wait that the stream returns decides when the
 * next step comes. When the passes are used up, the sequence completes the stream.
 */
#include "audio/streams/audio_sequence_stream.h"

#include "audio/streams/audio_stream.h"
#include "framework/runtime/coroutine_handler.h"

namespace Zelk::Audio {

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const SoundRequest& request)
    : repeats(request.repeats), stream(stream), clips(request.audio_clips), intervals(request.intervals),
      length_(request.CalculateFullLength()) {
    CoroutineHandler::Start(Run());
}

bool AudioSequenceStream::Contains(std::string_view clip_name) const {
    return std::ranges::any_of(
        clips, [&](const Clip& clip) { return clip && Engine::EqualsIgnoringCase(clip->name(), clip_name); });
}

std::vector<std::string> AudioSequenceStream::clipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : clips) names.push_back(clip ? clip->name() : "");
    return names;
}

void AudioSequenceStream::Reset() {
    index = 0;
    delayNow = true;
}

Routine AudioSequenceStream::Run() {
    while (true) {
        Engine::Wait step = NextFrame();
        if (delayNow && index < intervals.size()) {
            delayNow = false;
            step = Engine::Wait(intervals[index], stream.clock());
        } else if (index < clips.size()) {
            delayNow = true;
            // A null clip is skipped after its pause, at the cost of one frame.
            if (const Clip& clip = clips[index++]) {
                stream.PlayClip(clip);
                step = stream.WaitForEndAudio();
            }
        } else if (repeats == 0 || repeats == 1) {
            break;
        } else {
            // With repeats at 3, the passes end at 3, 2 and 1, so three are played; 0 and 1 both
            // give one.
            if (repeats > 0) --repeats;
            Reset();
        }
        co_await step;
    }
    stream.CompleteStream(); // Destroys this sequence.
}

}
