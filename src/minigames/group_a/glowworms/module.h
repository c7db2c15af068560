/*
 * Offers the one function that registers this game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Glowworms {

void Register(Engine::Registry& registry);

}
