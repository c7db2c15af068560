#pragma once

#include "engine/sound/ogg_decoder.h"

#include <memory>
#include <vector>

namespace Engine {

class Voice;

/// Where sound goes. At first nowhere: sources then keep their time just the same, and nothing is decoded or mixed.
class SoundOutput {
public:
    static constexpr int recordingFrequency = 48000;
    using Recording = std::vector<OggDecoder::Frame>;

    /// Opens the system's sound device. Without one it warns, and the game goes on in silence.
    static void OpenDevice();
    /// Mixes into memory, a frame's worth each frame, for tests that listen.
    static void OpenRecorder();
    /// What the recorder has mixed since the last call.
    static Recording TakeRecording();
    static void Close();
    static bool isOpen();

    /// For sources: a voice that lasts until it is stopped or has played out. Throws when there is none to be had.
    static std::weak_ptr<Voice> StartVoice(OggDecoder decoder, std::int64_t firstFrame);
    static std::size_t voiceCount();

    /// Called once a frame, after the sources have steered their voices.
    static void Update();
};

}
