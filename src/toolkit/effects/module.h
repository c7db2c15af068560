/*
 * Declares the call that adds the effect components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterEffects(Engine::Registry& registry);

}
