#pragma once

#include "engine/scene/fields.h"

namespace Zelk::Audio {

/// One sound group's entry in the settings.
struct AudioGroupSettings {
    /// The numbers of the default groups.
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 0;

    static std::string GetDefaultNameGroup(int index);

    void Describe(Engine::Fields& field);
};

}
