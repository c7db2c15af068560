/*
 * Declares the single entry point that adds the minigame's types to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace ShipWorkshop {

void Register(Engine::Registry& registry);

}
