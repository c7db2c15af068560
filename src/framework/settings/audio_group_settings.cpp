#include "framework/settings/audio_group_settings.h"

namespace Zelk::Audio {

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
    default: return fmt::format("Id {}", index);
    }
}

void AudioGroupSettings::Describe(Engine::Fields& field) {
    field("isMusicLike", isMusicLike);
    field("isSoloGroup", isSoloGroup);
    field("volume_multiplier", volume_multiplier);
}

}
