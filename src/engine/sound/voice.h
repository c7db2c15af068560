#pragma once

#include "engine/sound/ogg_decoder.h"

#include <vector>

namespace Engine {

/// The audible side of a playing source. It decodes a little at a time and stays about a second ahead of the ear, so a
/// long tune costs no more than a click does. Voices exist only while SoundOutput is open, and belong to it.
class Voice {
public:
    struct Settings {
        float gain = 1;
        /// At 0 the voice holds its place.
        float speed = 1;
        bool loop = false;
    };

    Voice(OggDecoder decoder, std::int64_t firstFrame);
    Voice(const Voice&) = delete;
    ~Voice();

    void Set(const Settings& wanted) { settings = wanted; }
    void Stop() { state = State::Over; }
    /// The clip has ended by the game's clock. The device is a little behind that, so the last of it plays out.
    void Finish();

    /// Feeds the device. Called once a frame.
    void Update();
    bool isOver() const { return state == State::Over; }

private:
    enum class State { Playing, Finishing, Over };

    void ReclaimBuffers();
    bool QueueChunk();
    int Query(int property) const;

    OggDecoder decoder;
    Settings settings;
    State state = State::Playing;
    bool hasWrapped = false;
    unsigned source = 0;
    std::vector<unsigned> buffers;
    std::vector<unsigned> freeBuffers;
};

}
