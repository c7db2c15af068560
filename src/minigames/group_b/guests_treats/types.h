#pragma once

#include "engine/scene/fields.h"

#include <string>

namespace Pelkor::MiniGame3 {

/// What a guest's table can be asked to play.
enum class AnimationNames : int { Idle, Walk };

/// One line of a guest's animation table.
struct AnimationsList {
    AnimationNames name{};
    bool loop = false;
    /// The skeleton's own name for it.
    std::string animation;

    void Describe(Engine::Fields& field) {
        field("name", name);
        field("loop", loop);
        field("animation", animation);
    }
};

}
