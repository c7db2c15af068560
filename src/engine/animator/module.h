/*
 * Declares the one call that adds animators to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterAnimators(Registry& registry);

}
