/*
 * Picks one of three fixed names at random, so the same one can come twice running.
 */
#include "toolkit/characters/character_animations.h"

#include "engine/core/random.h"

namespace Orbek::Characters {

std::string FamilyCharacterAnimations::Happy() {
    static constexpr const char* names[] = {"Happy1", "Happy2", "Happy3"};
    return Engine::Random::Pick(names);
}

}
