/*
 * Declares the single call that adds physics to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterPhysics(Registry& registry);

}
