/*
 * Declares the one call that adds the ads module to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Zelk::ADS {

void Register(Engine::Registry& registry);

}
