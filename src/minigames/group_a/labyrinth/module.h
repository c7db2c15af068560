/*
 * Declares the call that registers the labyrinth's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Labyrinth {

void Register(Engine::Registry& registry);

}
