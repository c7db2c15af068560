#include "engine/sound/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr int chunksPerSecond = 10;
/// Enough to ride out a scene load.
constexpr int chunksAhead = 10;
/// So that no frame pays for the whole second.
constexpr int chunksPerUpdate = 3;
constexpr float loudestGain = 16;

}

Voice::Voice(OggDecoder decoder, std::int64_t firstFrame) : decoder(std::move(decoder)), buffers(chunksAhead) {
    if (firstFrame > 0) this->decoder.Seek(firstFrame);

    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("the sound device has no voice left");
    alSourcef(source, AL_MAX_GAIN, loudestGain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // Nothing is placed in space.

    alGenBuffers(chunksAhead, buffers.data());
    freeBuffers = buffers;
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(chunksAhead, buffers.data());
}

void Voice::Finish() {
    // After a loop was switched off, what is queued may be the start of another round.
    state = hasWrapped ? State::Over : State::Finishing;
    settings.loop = false;
}

void Voice::Update() {
    if (isOver()) return;
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.f, loudestGain));
    if (settings.speed <= 0) {
        alSourcePause(source);
        if (state == State::Finishing) state = State::Over;
        return;
    }
    alSourcef(source, AL_PITCH, settings.speed);

    // Asked first: a source that runs dry after this is restarted next frame, with nothing played twice.
    const bool running = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimBuffers();
    for (int chunk = 0; chunk < chunksPerUpdate && !freeBuffers.empty(); ++chunk)
        if (!QueueChunk()) break;

    if (running) return;
    if (Query(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source);
    else if (state == State::Finishing)
        state = State::Over;
}

void Voice::ReclaimBuffers() {
    for (int count = Query(AL_BUFFERS_PROCESSED); count > 0; --count)
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
}

bool Voice::QueueChunk() {
    std::vector<OggDecoder::Frame> chunk(std::max(decoder.frequency() / chunksPerSecond, 1));
    std::size_t filled = decoder.Read(chunk);
    while (settings.loop && filled < chunk.size()) {
        decoder.Seek(0);
        hasWrapped = true;
        const std::size_t count = decoder.Read(std::span(chunk).subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    if (filled == 0) return false;

    alBufferData(freeBuffers.back(), AL_FORMAT_STEREO_FLOAT32, chunk.data(), ALsizei(filled * sizeof chunk[0]),
                 decoder.frequency());
    alSourceQueueBuffers(source, 1, &freeBuffers.back());
    freeBuffers.pop_back();
    return true;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}
