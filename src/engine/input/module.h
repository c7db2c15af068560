/*
 * Declares the one call that adds input handling to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterInput(Registry& registry);

}
