/*
 * Declares the single call that registers the memory game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace MemoryPairs {

void Register(Engine::Registry& registry);

}
