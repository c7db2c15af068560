/*
 * Declares the call that adds the candy basket game's components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace CandyBasket {

void Register(Engine::Registry& registry);

}
