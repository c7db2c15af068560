#pragma once

#include "audio/audio_controller.h"

namespace Zelk::AudioHandlerExtensions {

inline Audio::AudioStreamContainer& Container(StreamGroup type) {
    return AudioController::GetGroup(type);
}

}

namespace Zelk::Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) {
    return AudioController::GetGroup(group).IsMusicLike();
}

/// Settings that have one switch for music and one for the rest keep them on MUSIC and FX.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

inline float GetGroupVolume(StreamGroup group) {
    return AudioController::GetGroupVolume(group);
}

inline bool IsSoloGroup(StreamGroup group) {
    return AudioController::GetGroup(group).Solo();
}

}
