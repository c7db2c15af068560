#pragma once

#include "engine/prelude.h"
#include "engine/sound/audio_source.h"

namespace Zelk::Audio {

using Clip = Asset<Engine::SoundClip>;

/// What to play and how: all that an `AudioHandler` gathers before it starts.
struct SoundRequest {
    bool loop = false;
    float volume = 1;
    int stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    /// Whether a single clip that ends frees its stream and completes.
    bool managed_call_stop = true;
    /// 0 and 1 both play once; negative for no end.
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    /// The pause before each clip, and perhaps one after the last.
    std::vector<float> intervals;
    std::shared_ptr<Engine::MixerGroup> mixer_group;
    std::vector<Action> complete_action;
    std::vector<Action> stop_action;
    /// None when there is nothing to play. Any but the first may be missing.
    std::vector<Clip> audio_clips;

    bool isSingleClip() const { return audio_clips.size() <= 1 && repeats <= 1 && intervals.empty(); }
    /// The length of one pass as a sequence, without the pause after its last clip.
    float CalculateFullLength() const;
};

}
