/*
 * Declares the call that registers the pool manager's component type.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterPools(Engine::Registry& registry);

}
