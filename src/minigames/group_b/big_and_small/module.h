/*
 * Declares the one call that registers this game's types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace BigAndSmall {

void Register(Engine::Registry& registry);

}
