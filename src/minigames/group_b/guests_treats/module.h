/*
 * Declares the one call that registers this game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace GuestsTreats {

void Register(Engine::Registry& registry);

}
