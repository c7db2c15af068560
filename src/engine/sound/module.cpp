/*
 * Enters sound in the registry: its components, the check of clip files, and the systems that
 * advance sources before voices are steered.
 */
#include "engine/sound/module.h"

#include "engine/scene/registry.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"

namespace Engine {

void RegisterSound(Registry& registry) {
    registry.Add<AudioListener, AudioSource>();
    registry.AddSystem(Phase::Platform, &AudioSource::AdvanceAll);
    registry.AddSystem(Phase::FrameEnd, &AudioSource::SoundAll);
    registry.Extend(ContentKind{SoundClip::ending, &SoundClip::Check});
}

}
