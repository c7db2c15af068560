#pragma once

#include "toolkit/characters/named_animations.h"

namespace Pelkor::MiniGame4 {

/// Who a guest is. The name makes the guest's footsteps: "footsteps Pimlo".
enum class Personages : int { Pimlo, Dorra, Catterpillars, Frell, Wenna, Tavik, Zumlet, Baltor, DedBrom };

/// A guest's size, or a thing's.
enum class Sizes : int { Big, Small };

/// Which list of guests a spawn draws from.
enum class SizesPersonage : int { Big, Small };

enum class Direction : int { Left, Right };

enum class NamesThing : int {
    Thing_1,
    Thing_2,
    Thing_3,
    Thing_4,
    Thing_5,
    Thing_6,
    Thing_7,
    Thing_8,
    Thing_9,
    Thing_10
};

enum class AnimationNames : int { Idle, Walk };

/// One line of a guest's animation table.
using AnimationsList = Orbek::Characters::NamedAnimation<AnimationNames>;

}
