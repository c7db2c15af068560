/*
 * Declares the function that registers the skeleton module with the engine.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterSkeletons(Registry& registry);

}
