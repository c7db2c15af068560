#pragma once

// The names that the labyrinth's pieces share. A value's name is the animation's.

#include "engine/core/names.h"
#include "engine/prelude.h"

enum class NamesAnimations { None, Catch, Happy, Idle, Idle2, Idle3, Sad, Walk, Massage };
enum class Animations { None, turn_left, turn_right, fall_to_the_left, fall_to_the_right };
enum class Turns { left, right };

namespace Labyrinth {

template <class Enum>
std::string NameOf(Enum value) {
    return Engine::EnumName(value);
}

}
