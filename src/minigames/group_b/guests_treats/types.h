#pragma once

#include "toolkit/characters/named_animations.h"

namespace Pelkor::MiniGame3 {

/// What a guest's table can be asked to play.
enum class AnimationNames : int { Idle, Walk };

/// One line of a guest's animation table.
using AnimationsList = Orbek::Characters::NamedAnimation<AnimationNames>;

}
