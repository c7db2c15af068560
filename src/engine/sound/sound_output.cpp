/*
 * Keeps at most one mixer: an OpenAL device, its context and the voices on it. Opening fills it
 * with the system's device or with a loopback device, which mixes only when asked. Sources start
 * voices here and hold them weakly; Update then feeds the voices, drops those that are over and,
 * for a recorder, mixes one frame into memory. Starting a voice needs an open mixer, while Update
 * does nothing without one.
 */
#include "engine/sound/sound_output.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/sound/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <optional>
#include <utility>

namespace Engine {

namespace {

constexpr int voiceLimit = 1024;

/// An open device, and the voices on it.
struct Mixer {
    Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) { alcMakeContextCurrent(context); }

    // The order matters: voices delete their sources and buffers, which needs the context current,
    // and a device closes only once its contexts are gone.
    ~Mixer() {
        voices.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<std::shared_ptr<Voice>> voices;
    std::optional<SoundOutput::Recording> recording;
};

std::optional<Mixer> mixer;

// Takes over the device: it ends up in the mixer or, when no context can be made, is closed here.
bool Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    attributes.insert(attributes.end(), {ALC_STEREO_SOURCES, voiceLimit, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context)
        mixer.emplace(device, context);
    else
        alcCloseDevice(device);
    return context != nullptr;
}

/// No frames run in the background, so the sources stand still there and the device must too.
void HoldDevice(bool hold) {
    if (hold)
        alcDevicePauseSOFT(mixer->device);
    else
        alcDeviceResumeSOFT(mixer->device);
}

void RecordFrame() {
    constexpr int frames = SoundOutput::recordingFrequency / Time::ticksPerSecond;
    SoundOutput::Recording& recording = *mixer->recording;
    // Grown before the address is taken, since growing may move the frames.
    recording.resize(recording.size() + frames);
    alcRenderSamplesSOFT(mixer->device, &recording[recording.size() - frames], frames);
}

}

void SoundOutput::OpenDevice() {
    Close();
    if (Open(alcOpenDevice(nullptr), {}))
        Application::OnPause.Add(&HoldDevice);
    else
        Log::Warning("There is no sound device: the game will be silent");
}

void SoundOutput::OpenRecorder() {
    Close();
    if (!Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, recordingFrequency, ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}))
        throw std::runtime_error("Cannot mix sound into memory");
    mixer->recording.emplace();
}

SoundOutput::Recording SoundOutput::TakeRecording() {
    // The exchange leaves an empty recording in place, so the recorder keeps on.
    return mixer && mixer->recording ? std::exchange(*mixer->recording, {}) : Recording();
}

void SoundOutput::Close() {
    // HoldDevice uses the mixer unchecked, so it is removed before the mixer goes.
    Application::OnPause.Remove(&HoldDevice);
    mixer.reset();
}

bool SoundOutput::isOpen() {
    return mixer.has_value();
}

std::weak_ptr<Voice> SoundOutput::StartVoice(OggDecoder decoder, std::int64_t firstFrame) {
    return mixer.value().voices.emplace_back(std::make_shared<Voice>(std::move(decoder), firstFrame));
}

std::size_t SoundOutput::voiceCount() {
    return mixer ? mixer->voices.size() : 0;
}

void SoundOutput::Update() {
    if (!mixer) return;
    for (const auto& voice : mixer->voices) voice->Update();
    // A stopped voice goes before the frame is mixed, so the recording no longer hears it.
    std::erase_if(mixer->voices, [](const auto& voice) { return voice->isOver(); });
    if (mixer->recording) RecordFrame();
}

}
