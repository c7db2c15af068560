/*
 * Declares the call that registers the butter board's component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace ButterBoard {

void Register(Engine::Registry& registry);

}
